// The update service's answer (XML) and the Base64 codec. First byte: 0 the answer, 1 Base64.
#include "FuzzSupport.h"

#include "RegClient.h"
#include "RegImpl.h"
#include "enbase64.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

void base64(const uint8_t* data, size_t size)
{
    // Decoding arbitrary text into a buffer of exactly the size it asks for.
    size_t need = 0;
    const char* text = reinterpret_cast<const char*>(data);
    if (base64_decode(nullptr, &need, text, size) == BASE64_ERR_BUFFER_TOO_SMALL && need < (1u << 20)) {
        std::vector<unsigned char> out(need ? need : 1);
        size_t n = need;
        base64_decode(out.data(), &n, text, size);
        if (n > need)
            std::abort();
    }
    // Encoding round trip (empty input is documented to touch nothing).
    if (size == 0)
        return;
    size_t encodedSize = (size + 2) / 3 * 4 + 1;
    std::vector<char> encoded(encodedSize);
    if (base64_encode(encoded.data(), &encodedSize, data, size) != BASE64_OK
        || encodedSize != (size + 2) / 3 * 4 || encoded[encodedSize] != '\0')
        std::abort();
    std::vector<unsigned char> decoded(size + 1);
    size_t decodedSize = decoded.size();
    if (base64_decode(decoded.data(), &decodedSize, encoded.data(), encodedSize) != BASE64_OK
        || decodedSize != size || std::memcmp(decoded.data(), data, size) != 0)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    melodrix::fuzz::setUpProcess();
    if (size == 0)
        return 0;
    if (data[0] & 1) {
        base64(data + 1, size - 1);
        return 0;
    }
    static CRegNet net;
    CRegData reg(net);
    static char block[2048] = {};
    std::strcpy(block, "melodrix");
    std::strcpy(block + REG_OFS_VERSION, "1.0.0");
    std::strcpy(block + REG_OFS_LANGUAGE, "en");
    reg.SetRegInfo(block);
    reg.HandleUpdateData(std::string(reinterpret_cast<const char*>(data + 1), size - 1));
    for (int i = -1; i < 4; ++i)
        (void)std::strlen(reg.GetCombineRegUpdateInfo(i));
    (void)reg.GetUpdateState();
    return 0;
}
