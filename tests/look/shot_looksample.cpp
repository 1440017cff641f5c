// The look sample in every language (tools/screenshots.sh).
#include "LookSample.h"
#include "Screenshot.h"

int main(int argc, char** argv)
{
    return melodrix::shot::run(argc, argv, QStringLiteral("looksample"), [] { return new CLookSample; });
}
