// How much audio a file holds when decoded: a header's length is only a claim.
#pragma once

namespace melodrix::fingerprint {

struct DecodedLength {
    bool undecodable = false; // the decoder refused the file
    long long ms = -1;        // -1: not known (not decoded, or no decoder)
};

} // namespace melodrix::fingerprint
