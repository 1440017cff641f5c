// The duplicate-removal confirmation in every language (tools/screenshots.sh).
#include "Screenshot.h"
#include "customcontrols.h"

int main(int argc, char** argv)
{
    return melodrix::shot::run(argc, argv, QStringLiteral("messgbox"), [] { return new CMessgboxEx(nullptr); });
}
