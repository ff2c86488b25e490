/*
 * Checks the per-strip record of what was posted, seen and hung, and the JSON text it is kept in.
 * A ledger holds three linked collections: posted names, seen names, and a map from record name to
 * lantern. Marking fills them, while forgetting and pruning empty them by different rules. The
 * file format writes a map of ledgers on one line and reads it back whole or not at all.
 */
#include "OrvaneCore/Shared/SharedStripLedger.h"
#include "OrvaneCore/Shared/SharedStripLedgerFile.h"

#include <gtest/gtest.h>

using namespace orvane;

namespace {

// Dereferences the parse result unchecked, so the text has to be a valid UUID.
LanternID lanternID(const char* text) { return LanternID{*Uuid::parse(text)}; }

const LanternID first = lanternID("00000000-0000-4000-8000-000000000001");
const LanternID second = lanternID("00000000-0000-4000-8000-000000000002");
// The slash in the zone name is there for the encoding test, which expects it escaped.
const SharedStripKey ledgerKey("Strip-a/b", "u1", true);

} // namespace

TEST(SharedStripLedger, UploadsStaySeenAfterTheyAreForgottenAndPruningKeepsPostsAndLiveLanterns) {
    SharedStripLedger ledger(ledgerKey);
    ledger.markUploaded(first);
    const SharedStripLedger once = ledger;
    ledger.markUploaded(first);
    EXPECT_EQ(ledger, once) << "marking twice changes nothing";
    // A posted lantern's record is named by the lantern's own id, so its entry in known maps that
    // id's text to the id itself.
    EXPECT_EQ(ledger.known.at(first.description()), first);
    EXPECT_TRUE(ledger.uploaded.contains(first.description()));

    // An incoming record hung as `second`; a later mark without a lantern keeps that mapping.
    ledger.markSeen("R1", second);
    ledger.markSeen("R1", std::nullopt);
    ledger.markSeen("R2", std::nullopt);
    EXPECT_EQ(ledger.known.at("R1"), second);
    EXPECT_FALSE(ledger.known.contains("R2"));

    // Pruning with nothing in the store keeps only the posted record's mapping.
    SharedStripLedger pruned = ledger;
    pruned.prune({});
    EXPECT_EQ(pruned.known, (std::map<std::string, LanternID>{{first.description(), first}}));
    // Pruning alters the ledger in place, so the second run starts from a new copy. With `second`
    // alive, R1's mapping stays beside the posted one, which makes two.
    pruned = ledger;
    pruned.prune({second});
    EXPECT_EQ(pruned.known.size(), 2u);

    // Forgetting takes away the mapping and the posted mark but leaves the name in seen. Downloads
    // skip seen names, so a withdrawn capture does not come back as a new arrival.
    ledger.forget(first.description());
    EXPECT_FALSE(ledger.known.contains(first.description()));
    EXPECT_FALSE(ledger.uploaded.contains(first.description()));
    EXPECT_EQ(ledger.seen, (std::set<std::string>{first.description(), "R1", "R2"}));
}

TEST(SharedStripLedgerFile, WritesCompactFieldsWithEscapedSlashesAndReadsThemBack) {
    SharedStripLedger fresh(ledgerKey);
    // Without a change token the member is left out altogether, not written as null.
    EXPECT_EQ(SharedStripLedgerFile::encode({{"S1", fresh}}),
              R"({"S1":{"key":{"zoneName":"Strip-a\/b","ownerName":"u1","isOwner":true},"known":{},"uploaded":[],"seen":[]}})");

    // These bytes reach the special cases of Base64: 0, 1, 2 become "AAEC", and the lone 250
    // becomes "+g==", with a plus sign and padding.
    SharedStripLedger full(SharedStripKey("Strip-x", "owner", false), std::vector<std::uint8_t>{0, 1, 2, 250});
    full.markUploaded(first);
    full.markSeen("R/1", second);
    const std::map<std::string, SharedStripLedger> ledgers{{"S1", fresh}, {"S2", full}};
    const std::string text = SharedStripLedgerFile::encode(ledgers);
    EXPECT_NE(text.find(R"("changeToken":"AAEC+g==")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("R\/1":"00000000-0000-4000-8000-000000000002")"), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(SharedStripLedgerFile::decode(text), ledgers);
}

TEST(SharedStripLedgerFile, AnyFaultReadsAsNoLedgersAtAll) {
    // The doubled "R" in uploaded collapses to one entry, and the id ending in a lower-case a
    // equals the one ending in A.
    const std::string good =
        R"({"key":{"zoneName":"Z","ownerName":"u1","isOwner":false},"known":{"R":"00000000-0000-4000-8000-00000000000a"},"uploaded":["R","R"],"seen":["R"],"extra":1})";
    const auto read = SharedStripLedgerFile::decode(R"({"S":)" + good + "}");
    ASSERT_EQ(read.size(), 1u) << "unknown members are ignored and lower-case ids accepted";
    EXPECT_EQ(read.at("S").uploaded.size(), 1u);
    EXPECT_EQ(read.at("S").known.at("R"), lanternID("00000000-0000-4000-8000-00000000000A"));
    EXPECT_FALSE(read.at("S").changeToken);
    // An explicit null reads the same as a missing token, unlike the malformed token in the list
    // below.
    EXPECT_FALSE(SharedStripLedgerFile::decode(R"({"S":{"key":{"zoneName":"Z","ownerName":"u1","isOwner":false},"changeToken":null,"known":{},"uploaded":[],"seen":[]}})")
                     .at("S").changeToken);

    const std::string fresh = R"({"key":{"zoneName":"Z","ownerName":"u1","isOwner":true},"known":{},"uploaded":[],"seen":[]})";
    // One fault an entry: a missing list, a missing flag, a flag of the wrong type, a bad UUID,
    // bad Base64, an object for a list, a number among names; then text that is no object.
    for (const std::string& bad : std::vector<std::string>{
             R"({"S":{"key":{"zoneName":"Z","ownerName":"u1","isOwner":true},"known":{},"uploaded":[]}})",
             R"({"S":{"key":{"zoneName":"Z","ownerName":"u1"},"known":{},"uploaded":[],"seen":[]}})",
             R"({"S":{"key":{"zoneName":"Z","ownerName":"u1","isOwner":"yes"},"known":{},"uploaded":[],"seen":[]}})",
             R"({"S":{"key":{"zoneName":"Z","ownerName":"u1","isOwner":true},"known":{"R":"not-a-uuid"},"uploaded":[],"seen":[]}})",
             R"({"S":{"key":{"zoneName":"Z","ownerName":"u1","isOwner":true},"changeToken":"@@@@","known":{},"uploaded":[],"seen":[]}})",
             R"({"S":{"key":{"zoneName":"Z","ownerName":"u1","isOwner":true},"known":{},"uploaded":{"a":"b"},"seen":[]}})",
             R"({"S":{"key":{"zoneName":"Z","ownerName":"u1","isOwner":true},"known":{},"uploaded":[],"seen":[1]}})",
             "[]", "{", ""}) {
        // One bad ledger spoils a good one beside it.
        const std::string withGood = bad.size() > 2 && bad.front() == '{' && bad.back() == '}'
                                         ? bad.substr(0, bad.size() - 1) + R"(,"T":)" + fresh + "}"
                                         : bad;
        // For the bad objects the closing brace was cut off and a sound ledger "T" added. An empty
        // result shows that "T" was dropped along with "S".
        EXPECT_TRUE(SharedStripLedgerFile::decode(withGood).empty()) << withGood;
    }
}
