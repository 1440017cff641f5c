// Header-value helpers shared by the parts and the message: whatever comes from outside (names,
// addresses, the subject, file names) must not be able to end a header line or start a new one.
#pragma once

#include <QByteArray>
#include <QString>

namespace mimeheader {

// Removes CR, LF and every other control character (C0, DEL, C1, line/paragraph separators).
QString stripControls(const QString& value);
bool isAscii(const QString& value);
// RFC 2047 encoded words over the UTF-8 bytes of value.
QString bWord(const QString& value);
// Q form: space as "_"; "?", "_" and the address specials ("," "<" ":" ...) encoded so the word
// can neither end early nor split a mailbox.
QString qWord(const QString& value);

} // namespace mimeheader
