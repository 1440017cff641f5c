// The application style sheet: its "SIZE_<n>px" scaling and the shared push-button template.
// Thread: GUI thread (the functions hold no state).
#pragma once

#include <QString>

// Replaces every "SIZE_<n>px" token by n x scale written in the general format with 6
// significant digits ("SIZE_24px" at 1.0 gives "24px", "SIZE_11px" at 1.5 gives "16.5px"); a
// minus sign before the digits stays with the number. White space may stand between "SIZE_",
// the digits and "px". Anything else that starts with "SIZE_" (no digits, or no "px" right after
// them) stays as it stands.
QString ScaleStyleSheet(const QString& sheet, double scale);

// The style sheet resource ":res/res/melodrix_mac.qss" scaled by g_dscale; empty when the
// resource cannot be opened (the application then runs without a style sheet).
QString LoadStyleSheet();

// The shared push-button template: object name, image base under ":/res/res/mac/button/" (with
// its "_on", "_down" and "_disable" pictures for hover, pressed and disabled), fixed width and
// height, text colour and bold font size in pixels. The numbers are used as given (callers
// multiply by g_dscale) and written in the shortest general form.
// `folder` holds the pictures instead (MirroredButtonFolder for a right-to-left window).
QString PushButtonStyle(const QString& objectName, const QString& image, double width, double height,
                        const QString& color, double fontPx,
                        const QString& folder = QStringLiteral(":/res/res/mac/button/"));

// A folder (ending in "/") holding the button pictures of `image` (with its "_on", "_down" and
// "_disable" states) mirrored left to right, for a picture whose icon shows a direction in a
// right-to-left window; empty when they could not be made.
QString MirroredButtonFolder(const QString& image);
