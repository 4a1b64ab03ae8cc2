/*
 * Pins the exact text of the partial-update body, its form when there are no operations, and the
 * refusal of an operation that has no position.
 */
#include "app/shared/classes/json_patch_document.h"

#include <gtest/gtest.h>

#include "pkg_utils/exceptions/app_exception.h"

TEST(JsonPatchDocument, WritesIdsAndReplaceOperationsWithPositionedPaths) {
    // Four operations touch two records, yet each id appears once: the list is written as given,
    // not gathered from the operations. The integer 3 and the double 4.0 must stay different in
    // the text.
    const JsonPatchDocument document(
        {QStringLiteral("a1"), QStringLiteral("b2")},
        {Operations(QStringLiteral("Versao"), 3, QStringLiteral("a1"), 0),
         Operations(QStringLiteral("Versao"), 4.0, QStringLiteral("a1"), 1),
         Operations(QStringLiteral("Descricao"), "Café", QStringLiteral("b2"), 2),
         Operations(QStringLiteral("DataHoraDeletado"), nullptr, QStringLiteral("b2"), 3)});
    // Key order and number kinds matter to the cloud: compare the exact text.
    EXPECT_EQ(document.toJson().dump(),
              R"({"Ids":["a1","b2"],"JsonPatchDocument":[)"
              R"({"op":"replace","path":"0/Versao","value":3},)"
              R"({"op":"replace","path":"1/Versao","value":4.0},)"
              R"({"op":"replace","path":"2/Descricao","value":"Café"},)"
              R"({"op":"replace","path":"3/DataHoraDeletado","value":null}]})");
}

TEST(JsonPatchDocument, WithoutOperationsWritesAnEmptyList) {
    const JsonPatchDocument document({QStringLiteral("a1")}, {});
    EXPECT_EQ(document.toJson().dump(), R"({"Ids":["a1"],"JsonPatchDocument":[]})");
}

TEST(JsonPatchDocument, RefusesAnOperationWithoutPosition) {
    JsonPatchDocument document({QStringLiteral("a1")}, {Operations(QStringLiteral("Versao"), 1, QStringLiteral("a1"))});
    EXPECT_THROW(document.toJson(), FormatException);
    // The failed conversion leaves the document intact, so setting the position through the
    // mutable list is enough for the same object to convert.
    document.operations()[0].setPosition(5);
    EXPECT_EQ(document.toJson()["JsonPatchDocument"][0]["path"], "5/Versao");
}
