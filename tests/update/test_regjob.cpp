// The update request and answer: the exact request, the answer's state table on canned bodies,
// and whole jobs against the loopback service.
#include "RegClient.h"
#include "RegImpl.h"
#include "LogModule.h"

#include "UpdateFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace updtest;

namespace {

// Tests an update job from its configuration to its published results, first with canned answers
// handed straight to HandleUpdateData, then with whole jobs against a loopback HTTPS server. Each
// configured object starts from a fixed-size block whose slots are filled by offset and passed to
// SetRegInfo. Results are read back as a numeric state plus strings fetched by index, and fetch
// failures as an error text. A job needs its server address before RunUpdateJob, and the loopback
// jobs also need the test CA. The log test works on the global g_reghandle through free functions,
// the others on their own CRegImpl.
void putSlot(char* block, int offset, int width, const char* text)
{
    // Copies at most width - 1 characters. strncpy adds no terminating zero when it cuts, so the
    // last byte of the slot must already be zero: callers pass a zeroed block.
    std::strncpy(block + offset, text, static_cast<size_t>(width - 1));
}

void configure(CRegImpl& reg, const char* product, const char* version, const char* lang = "en")
{
    // Zeroed so that slots not written below, such as the log folder, read as empty strings.
    char block[REG_BLOCK_SIZE] = {};
    putSlot(block, REG_OFS_PRODUCT, REG_LEN_PRODUCT, product);
    putSlot(block, REG_OFS_VERSION, REG_LEN_VERSION, version);
    putSlot(block, REG_OFS_LANGUAGE, REG_LEN_LANGUAGE, lang);
    reg.SetRegInfo(block);
}

// --- The answer, on canned bodies --------------------------------------------------------------

struct AnswerRow {
    const char* name;
    QByteArray body;
    // 12 is a newer version with a product code, 11 a newer one without a code, 13 not newer, 14 a
    // body that does not parse. An empty body leaves REG_STATE_NONE.
    int state;
    const char* version;       // GetCombineRegUpdateInfo(1) afterwards
    const char* description;   // (0)
    const char* download;      // (2)
};

// gtest finds this by argument-dependent lookup and names the row in a failure message instead of
// dumping its bytes.
void PrintTo(const AnswerRow& row, std::ostream* os) { *os << row.name; }

class AnswerTest : public ::testing::TestWithParam<AnswerRow> {};

TEST_P(AnswerTest, StateAndResults)
{
    const AnswerRow& row = GetParam();
    CRegImpl reg;
    // The rows are measured against this version. 2.0.5 is older because its third part, 5, is
    // below 9, although it has fewer parts.
    configure(reg, "Melodrix", "2.0.9.9");
    CRegData& data = reg.Data();
    data.SetUpdateState(REG_STATE_NONE);
    data.HandleUpdateData(row.body.toStdString());
    EXPECT_EQ(data.GetUpdateState(), row.state);
    EXPECT_STREQ(reg.GetCombineRegUpdateInfo(1), row.version);
    EXPECT_STREQ(reg.GetCombineRegUpdateInfo(0), row.description);
    EXPECT_STREQ(reg.GetCombineRegUpdateInfo(2), row.download);
    // An index outside 0 to 2 must give an empty string and not null, which EXPECT_STREQ would
    // tell apart.
    EXPECT_STREQ(reg.GetCombineRegUpdateInfo(7), "");
}

// "What's new" in Base64, split over lines as a service may send it.
const char kMultiLine[] = "V2hhdCdz\nIG5ldzog\r\nZmFzdGVy\nIHNjYW5z";   // "What's new: faster scans"

// A download address comes out only with state 12, as the URL plus "?product=" and the
// percent-encoded code. In codeEscaped the XML entity is resolved first, giving P1&x=1, and then
// encoded to P1%26x%3D1. Bad Base64 empties the description but does not change the state. In
// nestedIgnored the code is not a direct child of the root, so it counts as missing and the state
// is 11.
INSTANTIATE_TEST_SUITE_P(Rows, AnswerTest, ::testing::Values(
    AnswerRow {"newer", answerXml("2.1.0.5", "P1", "https://dl.example/get", "QUJD"), 12,
               "2.1.0.5", "ABC", "https://dl.example/get?product=P1"},
    AnswerRow {"notNewer", answerXml("2.0.9.9", "P1", "https://dl.example/get"), 13, "2.0.9.9", "", ""},
    AnswerRow {"older", answerXml("2.0.5", "P1", "https://dl.example/get"), 13, "2.0.5", "", ""},
    AnswerRow {"emptyCode", answerXml("3.0", "", "https://dl.example/get", "QUJD"), 11, "3.0", "ABC", ""},
    AnswerRow {"noCode", answerXml("3.0", nullptr, "https://dl.example/get"), 11, "3.0", "", ""},
    AnswerRow {"notXml", "this is not xml", 14, "", "", ""},
    AnswerRow {"unclosed", "<upd:Update><upd:ProductVer>3.0", 14, "", "", ""},
    AnswerRow {"empty", "", REG_STATE_NONE, "", "", ""},
    AnswerRow {"multiLine", answerXml("3.0", "P1", "https://d", kMultiLine), 12, "3.0",
               "What's new: faster scans", "https://d?product=P1"},
    AnswerRow {"badBase64", answerXml("3.0", "P1", "https://d", "QU*D"), 12, "3.0", "", "https://d?product=P1"},
    AnswerRow {"onlyBreaks", answerXml("3.0", "P1", "https://d", "\n\n"), 12, "3.0", "", "https://d?product=P1"},
    AnswerRow {"codeEscaped", answerXml("3.0", "P1&amp;x=1", "https://d"), 12, "3.0", "", "https://d?product=P1%26x%3D1"},
    AnswerRow {"nestedIgnored",
               "<r><x><upd:ProductCode>P</upd:ProductCode></x><upd:ProductVer>3.0</upd:ProductVer></r>",
               11, "3.0", "", ""},
    AnswerRow {"firstOfEach",
               "<r><upd:ProductCode>A</upd:ProductCode><upd:ProductCode>B</upd:ProductCode>"
               "<upd:ProductVer>3.0</upd:ProductVer><upd:DownloadURL>https://d</upd:DownloadURL></r>",
               12, "3.0", "", "https://d?product=A"}),
    [](const auto& row) { return std::string(row.param.name); });

// One object takes three answers in a row, so a result that a later answer does not write still
// shows the earlier value.
TEST(Answer, ResultsNotTouchedKeepTheirValues)
{
    CRegImpl reg;
    configure(reg, "Melodrix", "2.0.9.9");
    reg.Data().HandleUpdateData(answerXml("2.1.0.5", "P1", "https://x").toStdString());
    ASSERT_STREQ(reg.GetCombineRegUpdateInfo(2), "https://x?product=P1");
    // Not newer: the download address stays.
    reg.Data().HandleUpdateData(answerXml("2.0.9.9", "P1", "https://y").toStdString());
    EXPECT_EQ(reg.Data().GetUpdateState(), 13);
    EXPECT_STREQ(reg.GetCombineRegUpdateInfo(2), "https://x?product=P1");
    // No version element: the version stays.
    reg.Data().HandleUpdateData(answerXml(nullptr, "P1", "https://y").toStdString());
    // A missing version counts as not newer. The version read next is the one the second answer
    // left.
    EXPECT_EQ(reg.Data().GetUpdateState(), 13);
    EXPECT_STREQ(reg.GetCombineRegUpdateInfo(1), "2.0.9.9");
    EXPECT_STREQ(reg.GetCombineRegUpdateInfo(2), "https://x?product=P1");
}

TEST(Answer, OverlongDescriptionIsDropped)
{
    CRegImpl reg;
    configure(reg, "Melodrix", "1.0");
    // Three bytes too long once decoded. The description is dropped whole, not cut to fit, and the
    // rest of the answer still counts, hence state 12.
    const QByteArray big = QByteArray(CRegData::kDescriptionSize + 3, 'a').toBase64();
    reg.Data().HandleUpdateData(answerXml("2.0", "P", "https://d", big.constData()).toStdString());
    EXPECT_STREQ(reg.GetCombineRegUpdateInfo(0), "");
    EXPECT_EQ(reg.Data().GetUpdateState(), 12);
}

TEST(Job, NotConfiguredFetchesNothing)
{
    CRegImpl reg;
    EXPECT_EQ(reg.RunUpdateJob(), REG_NOT_CONFIGURED);
    // Without SetRegInfo the job ends with no HTTP handle left behind.
    EXPECT_FALSE(reg.Net().HasHandle());
}

TEST(Job, ConfigurationBlockSlotsAreCut)
{
    CRegImpl reg;
    char block[REG_BLOCK_SIZE];
    std::memset(block, 'v', sizeof block);   // no terminating zero in any slot
    reg.SetRegInfo(block);
    // With no zero in the block, the reader has to stop at each slot's limit by itself: 124, 63
    // and 511 characters.
    EXPECT_EQ(reg.Data().Info().productName.size(), 124u);
    // The update name follows the product name until SetUpdateName replaces it.
    EXPECT_EQ(reg.Data().Info().updateName, reg.Data().Info().productName);
    EXPECT_EQ(reg.Data().Info().currentVersion.size(), 63u);
    EXPECT_EQ(reg.Data().Info().logFolder.size(), 511u);
    reg.SetUpdateName("other");
    EXPECT_EQ(reg.Data().Info().updateName, "other");
}

TEST(Job, NoServiceAddressFailsAsNotConfigured)
{
    CRegImpl reg;
    configure(reg, "Melodrix", "1.0.2");
    // A product is configured but no server, so this is a failed fetch and not REG_NOT_CONFIGURED.
    // The error text tells the cause.
    EXPECT_EQ(reg.RunUpdateJob(), REG_STATE_GET_FAILED);
    EXPECT_EQ(reg.Data().ErrInfo(), "update service not configured");
}

// --- Whole jobs against the loopback service ---------------------------------------------------

class JobTest : public UpdateTest {
protected:
    // Sets all but the server address. Each test starts its own server and must call point() or
    // SetServer before running a job.
    void SetUp() override
    {
        UpdateTest::SetUp();
        reg.Net().SetTimeouts(shortTimeouts());
        reg.Net().SetCaFile(ca());
        configure(reg, "Melodrix", "1.0.2");
    }
    void point(const HttpsServer& s) { reg.Data().SetServer(s.baseUrl().toStdString()); }
    CRegImpl reg;
};

TEST_F(JobTest, RequestTargetAndHeadersAreExact)
{
    auto server = serveBody(answerXml("1.0.2", "P1", "https://d"));
    point(*server);
    // Replaces the name from configure. Its space and slash must arrive as %20 and %2F, or the
    // slash would stand raw in the query.
    reg.SetUpdateName("Melodrix Pro/Mac");
    reg.SetRegLanguage("de");
    EXPECT_EQ(reg.RunUpdateJob(), 13);
    ASSERT_EQ(server->requests().size(), 1);
    const Request r = server->requests().at(0);
    EXPECT_EQ(r.method, "GET");
    EXPECT_EQ(r.target, "/update-product-info/update.php?action=getinfo"
                        "&product=Melodrix%20Pro%2FMac&versioncur=1.0.2&lang=de");
    QList<QByteArray> names;
    for (const auto& h : r.headers)
        names.append(h.first.toLower());
    // Sorted and in lower case, since neither order nor case matters. The full list makes an extra
    // header fail too, such as the Accept that libcurl sends by default.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (QList<QByteArray> {"accept-language", "connection", "host", "user-agent"}));
    EXPECT_EQ(r.header("Connection"), "Keep-Alive");
    EXPECT_EQ(r.header("Accept-Language"), "zh-CN,en,*");
    EXPECT_EQ(r.header("User-Agent"), "Mozilla/5.0");
    EXPECT_FALSE(r.hasHeader("Accept"));
}

TEST_F(JobTest, StateTableOverTheNetwork)
{
    const struct { const char* name; QByteArray body; int state; } rows[] = {
        {"newer", answerXml("1.1", "P1", "https://d"), 12},
        {"notNewer", answerXml("1.0.2", "P1", "https://d"), 13},
        {"noProductCode", answerXml("1.1", "", "https://d"), 11},
        {"notXml", "<html", 14},
        {"emptyBody", "", REG_STATE_NONE},
    };
    // The request index picks the row, so each job must send exactly one request; a retry would
    // shift the rows that follow. rows is declared before the server and outlives the handler that
    // refers to it.
    auto server = serve([&rows](const Request&, int index) {
        return Reply::answer(rows[index % std::size(rows)].body);
    });
    point(*server);
    for (const auto& row : rows) {
        EXPECT_EQ(reg.RunUpdateJob(), row.state) << row.name;
        EXPECT_EQ(reg.Data().GetUpdateState(), row.state) << row.name;
        // Even an unparsable answer leaves no error text, as the fetch itself succeeded.
        EXPECT_TRUE(reg.Data().ErrInfo().empty()) << row.name;
    }
}

TEST_F(JobTest, DiagnosticLogNamesTheFailureButNoSecret)
{
    const std::string logDir = home.stdPath("data/reg");
    char block[REG_BLOCK_SIZE] = {};
    putSlot(block, REG_OFS_PRODUCT, REG_LEN_PRODUCT, "Melodrix");
    putSlot(block, REG_OFS_VERSION, REG_LEN_VERSION, "1.0");
    putSlot(block, REG_OFS_LOGDIR, REG_LEN_LOGDIR, logDir.c_str());
    SetRegInfo(block);
    SetRegLog();
    // The fixture set up only its own reg, so the global object needs its time-outs and CA
    // separately.
    g_reghandle.Net().SetTimeouts(shortTimeouts());
    SetRegServer("https://localhost:1", ca().c_str());
    SetObjectProxy(3, "127.0.0.1", deadPort(), "user", "secret-pw");
    EXPECT_EQ(RunUpdateJob(), REG_STATE_GET_FAILED);
    // Released before the folder is read, so the search sees what the log leaves on disk.
    CLogSimpleManager::ReleaseInstance();

    std::string text;
    for (const auto& entry : std::filesystem::directory_iterator(logDir)) {
        std::ifstream in(entry.path());
        text.append(std::istreambuf_iterator<char>(in), {});
    }
    // Proves that the failure was logged. Without it an empty log would pass the password check
    // below.
    EXPECT_NE(text.find("ERROR\t[RegImpl.cpp:"), std::string::npos) << text;
    EXPECT_EQ(text.find("secret-pw"), std::string::npos) << text;
}

TEST_F(JobTest, FailedGetThenNextJobStartsClean)
{
    reg.Data().SetServer("https://127.0.0.1:" + std::to_string(deadPort()));
    EXPECT_EQ(reg.RunUpdateJob(), REG_STATE_GET_FAILED);
    EXPECT_FALSE(reg.Data().ErrInfo().empty());

    auto server = serveBody("");
    point(*server);
    // An empty body sets no state of its own, so REG_STATE_NONE and the empty error text show that
    // the new job cleared what the failed one left.
    EXPECT_EQ(reg.RunUpdateJob(), REG_STATE_NONE);
    EXPECT_TRUE(reg.Data().ErrInfo().empty());
}

TEST_F(JobTest, UntrustedServiceFails)
{
    // The certificate comes from a CA other than the one in SetUp. The body offers version 9, so
    // an empty version afterwards shows that nothing of it was taken in.
    HttpsServer server(pki.otherServerCert, pki.otherServerKey,
                       [](const Request&, int) { return Reply::answer(answerXml("9", "P", "https://d")); });
    point(server);
    EXPECT_EQ(reg.RunUpdateJob(), REG_STATE_GET_FAILED);
    EXPECT_STREQ(reg.GetCombineRegUpdateInfo(1), "");
}

TEST_F(JobTest, ClearRecreatesTheHandleAndKeepsTheConfiguration)
{
    auto server = serveBody(answerXml("1.1", "P1", "https://d"));
    point(*server);
    EXPECT_EQ(reg.RunUpdateJob(), 12);
    EXPECT_EQ(reg.Clear(), 0);
    // Runs without configuring again. The second request on the server shows that the 12 was
    // fetched anew and is not the old state.
    EXPECT_EQ(reg.RunUpdateJob(), 12);
    EXPECT_EQ(server->requests().size(), 2);
}

} // namespace
