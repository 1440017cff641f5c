/*
 * Turns a list of frames into one GIF byte array in memory and then writes it to disk in one go.
 * The frames are first blended and counted into a histogram, because the colour table comes before
 * the image data and has to serve all of them. The palette comes from that histogram, each pixel
 * becomes an index into it, and the index after the last colour means transparent. The indexes of
 * each frame are then packed by lzw through BitWriter and cut into the short blocks GIF requires.
 */
#include "gifwriter.h"

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

namespace art {
namespace {

using Rgb = std::uint32_t;   // 0xRRGGBB

struct Box {
    std::vector<Rgb> colours;
};

// k is 0 for red, 1 for green and 2 for blue: channel(0x112233, 1) shifts by 8 and gives 0x22.
int channel(Rgb c, int k) { return (c >> (16 - 8 * k)) & 0xff; }

// Median cut down to `count` colours.
std::vector<Rgb> medianCut(const std::map<Rgb, int>& histogram, int count)
{
    // Starts with one box holding each distinct colour once. Pixel counts play no part in the
    // splitting, only in the averages at the end.
    std::vector<Box> boxes(1);
    for (const auto& [c, n] : histogram)
        boxes[0].colours.push_back(c);
    while (int(boxes.size()) < count) {
        // Split the box with the widest channel range.
        int best = -1, bestRange = 0, bestChannel = 0;
        for (int b = 0; b < int(boxes.size()); ++b) {
            if (boxes[b].colours.size() < 2)
                continue;
            for (int k = 0; k < 3; ++k) {
                int lo = 255, hi = 0;
                for (Rgb c : boxes[b].colours) {
                    lo = std::min(lo, channel(c, k));
                    hi = std::max(hi, channel(c, k));
                }
                // Strictly greater, so a box needs a range of at least 1 to be chosen, and on a
                // tie the earlier box and channel stay.
                if (hi - lo > bestRange) {
                    bestRange = hi - lo;
                    best = b;
                    bestChannel = k;
                }
            }
        }
        // No box has two colours left to separate, so the palette ends up smaller than count.
        if (best < 0)
            break;
        // This reference is valid only until the push_back below, which may move the boxes.
        auto& v = boxes[best].colours;
        std::sort(v.begin(), v.end(), [&](Rgb a, Rgb b) { return channel(a, bestChannel) < channel(b, bestChannel); });
        Box upper;
        // The median is by number of colours: five colours split into two below and three above,
        // so neither half is ever empty.
        upper.colours.assign(v.begin() + v.size() / 2, v.end());
        v.resize(v.size() / 2);
        boxes.push_back(std::move(upper));
    }
    std::vector<Rgb> palette;
    for (const Box& b : boxes) {
        // The palette entry is the mean weighted by pixel count, so frequent colours pull it
        // towards themselves. The weight is zero only for the empty box of an empty histogram.
        long long sum[3] = {0, 0, 0}, weight = 0;
        for (Rgb c : b.colours) {
            const int n = histogram.at(c);
            for (int k = 0; k < 3; ++k)
                sum[k] += (long long)channel(c, k) * n;
            weight += n;
        }
        if (weight == 0)
            continue;
        palette.push_back(Rgb((sum[0] / weight) << 16 | (sum[1] / weight) << 8 | (sum[2] / weight)));
    }
    return palette;
}

// Packs codes of varying width with the lowest bit first, as GIF expects. Fewer than 8 bits wait
// between calls, so a 12-bit code needs at most 19 bits of the accumulator.
class BitWriter {
public:
    void write(int code, int bits)
    {
        m_acc |= std::uint32_t(code) << m_count;
        m_count += bits;
        while (m_count >= 8) {
            m_bytes.push_back(char(m_acc & 0xff));
            m_acc >>= 8;
            m_count -= 8;
        }
    }
    QByteArray finish()
    {
        // The last partial byte is filled up with zero bits.
        if (m_count > 0)
            m_bytes.push_back(char(m_acc & 0xff));
        return m_bytes;
    }

private:
    QByteArray m_bytes;
    std::uint32_t m_acc = 0;
    int m_count = 0;
};

// Variable-length LZW as GIF wants it, with a clear code when the table is full.
QByteArray lzw(const std::vector<std::uint8_t>& indexes, int minCodeSize)
{
    // Needs at least one index, each below 1 << minCodeSize. For the indexes 1, 1, 1 and a minimum
    // size of 2, clear is 4 and end is 5. The codes written are 4, 1, 6, 5, where 6 is the new
    // entry for the pair 1, 1.
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    int codeSize = minCodeSize + 1;
    int maxCode = end;
    std::unordered_map<std::uint32_t, int> table;
    BitWriter out;
    out.write(clear, codeSize);
    int current = indexes.front();
    for (size_t i = 1; i < indexes.size(); ++i) {
        const int next = indexes[i];
        // An index fits in 8 bits, so a string's code and the index after it form a unique key.
        const std::uint32_t key = std::uint32_t(current) << 8 | std::uint32_t(next);
        const auto found = table.find(key);
        if (found != table.end()) {
            current = found->second;
            continue;
        }
        out.write(current, codeSize);
        table.emplace(key, ++maxCode);
        // Widens as soon as the newest code no longer fits: code 8 moves from 3 to 4 bits. The
        // decoder builds its table one step behind and changes width at the same place in the
        // stream.
        if (maxCode >= (1 << codeSize))
            ++codeSize;
        // 4095 is the largest 12-bit code. The clear code must go out at the old width before the
        // width and table are reset.
        if (maxCode == 4095) {
            out.write(clear, codeSize);
            table.clear();
            codeSize = minCodeSize + 1;
            maxCode = end;
        }
        current = next;
    }
    out.write(current, codeSize);
    out.write(end, codeSize);
    return out.finish();
}

// Low byte first, as in all GIF header fields; bits above the lowest 16 are lost.
void put16(QByteArray& b, int v)
{
    b.append(char(v & 0xff));
    b.append(char((v >> 8) & 0xff));
}

} // namespace

bool writeGif(const QString& path, const QList<GifFrame>& frames, const QColor& matte)
{
    if (frames.isEmpty())
        return false;
    // The first frame sets the size for all, and the loops below read that many rows and pixels
    // from every frame.
    const int w = frames.front().image.width();
    const int h = frames.front().image.height();

    // Composite over the matte; -1 marks a transparent pixel.
    std::vector<std::vector<std::int64_t>> pixels;
    std::map<Rgb, int> histogram;
    for (const GifFrame& f : frames) {
        // ARGB32 is not premultiplied, so the colours can be blended with alpha directly.
        const QImage img = f.image.convertToFormat(QImage::Format_ARGB32);
        std::vector<std::int64_t> px(size_t(w) * h, -1);
        for (int y = 0; y < h; ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                const QRgb c = line[x];
                const int a = qAlpha(c);
                if (a < 128)
                    continue;
                // Adding 127 rounds to the nearest value: 200 at alpha 128 over 0 gives 25727 /
                // 255 = 100. At alpha 255 the colour comes out unchanged.
                const auto mix = [&](int v, int m) { return (v * a + m * (255 - a) + 127) / 255; };
                const Rgb rgb = Rgb(mix(qRed(c), matte.red())) << 16 | Rgb(mix(qGreen(c), matte.green())) << 8
                    | Rgb(mix(qBlue(c), matte.blue()));
                px[size_t(y) * w + x] = rgb;
                ++histogram[rgb];
            }
        }
        pixels.push_back(std::move(px));
    }

    std::vector<Rgb> palette;
    // At most 255 colours, so that the transparent index still fits into a byte and a table of
    // 256.
    if (histogram.size() <= 255) {
        for (const auto& [c, n] : histogram)
            palette.push_back(c);
    } else {
        palette = medianCut(histogram, 255);
    }
    const int transparent = int(palette.size());
    std::map<Rgb, int> lookup;
    // Nearest palette entry by squared RGB distance, with the lower index winning a tie. With an
    // exact palette the distance is 0. The lookup map lives across frames, so each distinct colour
    // is searched for once.
    const auto indexOf = [&](Rgb c) {
        const auto it = lookup.find(c);
        if (it != lookup.end())
            return it->second;
        int best = 0;
        long long bestDistance = -1;
        for (int i = 0; i < int(palette.size()); ++i) {
            long long d = 0;
            for (int k = 0; k < 3; ++k) {
                const int diff = channel(c, k) - channel(palette[i], k);
                d += (long long)diff * diff;
            }
            if (bestDistance < 0 || d < bestDistance) {
                bestDistance = d;
                best = i;
            }
        }
        lookup.emplace(c, best);
        return best;
    };

    // The table size must be a power of two with room for the transparent index: 5 colours need 6
    // entries, giving 3 bits and 8 entries. The unused ones are filled with the matte.
    int tableBits = 1;
    while ((1 << tableBits) < transparent + 1)
        ++tableBits;
    const int tableSize = 1 << tableBits;

    QByteArray gif("GIF89a");
    put16(gif, w);
    put16(gif, h);
    gif.append(char(0x80 | ((tableBits - 1) << 4) | (tableBits - 1)));   // global table
    gif.append(char(transparent));                                       // background index
    gif.append(char(0));
    for (int i = 0; i < tableSize; ++i) {
        const Rgb c = i < int(palette.size()) ? palette[i] : Rgb(matte.rgb() & 0xffffff);
        gif.append(char(channel(c, 0)));
        gif.append(char(channel(c, 1)));
        gif.append(char(channel(c, 2)));
    }
    // Loop for ever.
    gif.append("\x21\xff\x0bNETSCAPE2.0\x03\x01", 16);
    put16(gif, 0);
    gif.append(char(0));

    // GIF allows no minimum code size below 2, even for a table of two colours.
    const int minCodeSize = std::max(2, tableBits);
    for (int f = 0; f < frames.size(); ++f) {
        gif.append("\x21\xf9\x04", 3);
        gif.append(char((2 << 2) | 1));   // restore to background, transparent index present
        // GIF counts delays in hundredths of a second: 60 ms becomes 6, and anything under 20 ms
        // is raised to 2.
        put16(gif, std::max(2, frames[f].delayMs / 10));
        gif.append(char(transparent));
        gif.append(char(0));

        gif.append(char(0x2c));
        put16(gif, 0);
        put16(gif, 0);
        put16(gif, w);
        put16(gif, h);
        gif.append(char(0));

        std::vector<std::uint8_t> indexes(size_t(w) * h);
        for (size_t i = 0; i < indexes.size(); ++i)
            indexes[i] = pixels[f][i] < 0 ? std::uint8_t(transparent) : std::uint8_t(indexOf(Rgb(pixels[f][i])));
        const QByteArray data = lzw(indexes, minCodeSize);
        gif.append(char(minCodeSize));
        // Each block has a length byte and so holds at most 255 bytes: 600 bytes go out as 255,
        // 255 and 90. The zero length after the loop ends the image data.
        for (int at = 0; at < data.size(); at += 255) {
            const int n = std::min<int>(255, data.size() - at);
            gif.append(char(n));
            gif.append(data.mid(at, n));
        }
        gif.append(char(0));
    }
    gif.append(char(0x3b));

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // An error gives -1 and a short write a smaller count, and both compare unequal.
    return file.write(gif) == gif.size();
}

} // namespace art
