/*
 * Runs the event repository against a database whose single table is built by the repository's own
 * `create`. Events go in through `createEvents` and `createPlaced`, and most checks then read the
 * rows back with plain SQL, so the stored columns are tested apart from `fromMap`. The cases cover
 * repeated answers, malformed elements and the dispute lookup.
 */
#include <gtest/gtest.h>

#include "app/modules/integracoes/delivery/submodules/ifood/polling/repositories/event_ifood_repository_local.h"
#include "app/shared/sqflite/testdata/database_test_fixture.h"

namespace event_ifood_repository_test {

using json = nlohmann::ordered_json;

class EventIFoodRepositoryTest : public DatabaseTest {
protected:
    SqfliteSchema schema() const override {
        SqfliteSchema schema;
        schema.tableCreators = {[](Batch& batch) { EventIFoodRepositoryLocal().create(batch); }};
        return schema;
    }
    // Every dispute built here belongs to order "o-1", so two of them compete in the lookup by
    // order.
    static json disputa(const char* id, const char* disputeId) {
        return json{{"id", id}, {"orderId", "o-1"}, {"fullCode", "HANDSHAKE_DISPUTE"},
                    {"metadata", {{"disputeId", disputeId}, {"message", "Cliente desistiu"}}}};
    }

    EventIFoodRepositoryLocal repository;
};

TEST_F(EventIFoodRepositoryTest, EveryEventOfAnAnswerIsStoredAgainWhenPolledAgain) {
    const json answer = json::array({disputa("e-1", "d-1"),
                                     {{"id", "e-2"}, {"orderId", "o-2"}, {"fullCode", "PLACED"}, {"metadata", {{"x", 1}}}},
                                     {{"id", "e-3"}, {"orderId", "o-3"}, {"fullCode", "CANCELLED"}}});
    repository.createEvents(answer);
    repository.createEvents(answer);
    // Two passes of three events leave six rows with six different keys: `id_poll` repeats, and a
    // repeated event neither replaces nor blocks the earlier row.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT id_event_ifood) FROM event_ifood"), 6);
    EXPECT_EQ(count("SELECT COUNT(*) FROM event_ifood WHERE id_poll = 'e-1' AND id_dispute = 'd-1'"), 2);
    // Metadata without a "disputeId" leaves the column as SQL NULL, while an event with no
    // metadata at all is stored as the JSON text `null` and reads back as a JSON null.
    EXPECT_EQ(count("SELECT COUNT(*) FROM event_ifood WHERE id_poll = 'e-2' AND id_dispute IS NULL"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM event_ifood WHERE id_poll = 'e-3' AND metadata = 'null'"), 2);
    const EventIFoodDto semMetadata = repository.getAll({.where = "id_poll = 'e-3'"}).first();
    EXPECT_TRUE(semMetadata.metadata.is_null());
    EXPECT_EQ(semMetadata.pollingEventType, "CANCELLED");
}

// An element that is not an event stops the answer there; the ones before it are kept.
TEST_F(EventIFoodRepositoryTest, AMalformedEventStopsAtItself) {
    // In order: a bare number, a numeric "id", a missing "orderId", and a "metadata" that is a
    // text.
    const json ruins[] = {json(3), json{{"id", 1}, {"orderId", "o"}, {"fullCode", "PLACED"}},
                          json{{"id", "e"}, {"fullCode", "PLACED"}},
                          json{{"id", "e"}, {"orderId", "o"}, {"fullCode", "PLACED"}, {"metadata", "texto"}}};
    for (const json& ruim : ruins) {
        // Emptied for each case, so the count of 1 below can only be this round's "e-1"; "e-9",
        // after the bad element, is never reached.
        db()->execute("DELETE FROM event_ifood");
        EXPECT_THROW(repository.createEvents(json::array({disputa("e-1", "d-1"), ruim, disputa("e-9", "d-9")})),
                     FormatException)
            << ruim.dump();
        EXPECT_EQ(count("SELECT COUNT(*) FROM event_ifood"), 1) << ruim.dump();
    }
}

// The customer may ask twice: the answer goes to the dispute asked last, found through the index.
TEST_F(EventIFoodRepositoryTest, TheDisputeLookupReadsTheNewestThroughItsIndex) {
    repository.createEvents(json::array({disputa("e-2", "d-2")}));
    repository.createEvents(json::array({disputa("e-1", "d-1")}));
    // Creation times are set against insertion order: "e-2" went in first but becomes the newer at
    // 10:05, so a lookup by last insertion would wrongly give "d-1".
    db()->execute("UPDATE event_ifood SET data_hora_criado = CASE id_poll WHEN 'e-1' THEN '2026-01-02T10:00:00.000' "
                  "ELSE '2026-01-02T10:05:00.000' END");
    // Two more rows of the same order, neither a dispute, which the lookup must pass over.
    repository.createEvents(json::array({{{"id", "e-3"}, {"orderId", "o-1"}, {"fullCode", "CANCELLED"}}}));
    repository.createPlaced(json{{"id", "o-1"}, {"orderType", "DELIVERY"}});

    const std::optional<EventIFoodDto> found = repository.getByOrderIdAndPollingEventType("o-1");
    ASSERT_TRUE(found);
    EXPECT_EQ(found->idDispute, "d-2");
    EXPECT_EQ(found->metadata.at("message"), "Cliente desistiu");
    EXPECT_FALSE(repository.getByOrderIdAndPollingEventType("o-2"));
    // A snapshot row takes its type from the order's "orderType" and its `id_order` from the
    // order's "id".
    EXPECT_EQ(count("SELECT COUNT(*) FROM event_ifood WHERE polling_event_type = 'DELIVERY' AND id_order = 'o-1'"), 1);

    QString plano;
    // The SQL is spelled out here, so a change to the lookup's filter or ordering must be repeated
    // in this text.
    for (const SqlRow& row : db()->rawQuery("EXPLAIN QUERY PLAN SELECT * FROM event_ifood WHERE id_order = ? AND "
                                            "polling_event_type = ? AND data_hora_deletado IS NULL "
                                            "ORDER BY data_hora_criado DESC LIMIT 1",
                                            {"o-1", "HANDSHAKE_DISPUTE"}))
        plano += row.value("detail").toString() + u'\n';
    EXPECT_TRUE(plano.contains("USING INDEX idx_event_ifood_order_tipo_criado")) << plano.toStdString();
    // SQLite reports a temporary B-tree when it has to sort; without one, the index already yields
    // the newest row first and LIMIT 1 stops there.
    EXPECT_FALSE(plano.contains("TEMP B-TREE")) << plano.toStdString();
}

}  // namespace event_ifood_repository_test
