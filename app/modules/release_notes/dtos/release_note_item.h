#pragma once

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>

// One line of a version's notes, with its sub-lines nested to any depth.
class ReleaseNoteItem {
public:
    // Null when the line has no "texto".
    QString texto;
    QList<ReleaseNoteItem> itens;

    // Throws on a value of the wrong kind ("texto" not a text, "itens" not an array).
    static ReleaseNoteItem fromJson(const nlohmann::ordered_json& json);
};
