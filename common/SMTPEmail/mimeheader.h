// Header-value helpers shared by the parts and the message: whatever comes from outside (names,
// addresses, the subject, file names) must not be able to end a header line or start a new one.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace mimeheader {

// Removes CR, LF and every other control character (C0, DEL, C1, line/paragraph separators).
QString stripControls(const QString& value);
bool isAscii(const QString& value);
// RFC 2047 encoded words over the UTF-8 bytes of value.
QString bWord(const QString& value);
// Q form: space as "_"; "?", "_" and the address specials ("," "<" ":" ...) encoded so the word
// can neither end early nor split a mailbox.
QString qWord(const QString& value);

// The longest header line we write where it can be helped, and the longest encoded word we
// write (mail allows 75).
constexpr qsizetype kFoldAt = 78;
constexpr qsizetype kMaxWord = 66;   // the first word fits beside "Subject: " within 78

// value as B or Q encoded words of at most kMaxWord characters each, every word holding whole
// characters; decoders join adjacent encoded words, so the value reads back unchanged.
QStringList bWords(const QString& value);
QStringList qWords(const QString& value);

// A header line: head (as "Subject:") and the tokens, each after one blank. Where the line would
// pass 78 characters the blank before a token becomes CRLF and blank (folding; unfolding gives
// the same text back). An empty token adds its blank without folding. No CRLF at the end.
// *fits: every line stays within 78 characters (only a token longer than that breaks it).
QString fold(const QString& head, const QStringList& tokens, bool* fits = nullptr);

} // namespace mimeheader
