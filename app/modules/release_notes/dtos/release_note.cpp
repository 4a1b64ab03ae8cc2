/*
 * Builds a ReleaseNote from its JSON object, reading the two required texts first and then both
 * lists through one helper that leaves the nested lines to ReleaseNoteItem.
 */
#include "app/modules/release_notes/dtos/release_note.h"

namespace release_note {
QList<ReleaseNoteItem> itensOf(const nlohmann::ordered_json& json, const char* key) {
    QList<ReleaseNoteItem> itens;
    const auto found = json.find(key);
    if (found == json.end() || found->is_null()) return itens;
    // Without the conversion to array_t, a value such as {} would pass as an empty list; with it,
    // the wrong kind throws.
    for (const auto& item : found->get<nlohmann::ordered_json::array_t>()) itens.append(ReleaseNoteItem::fromJson(item));
    return itens;
}
}  // namespace release_note

ReleaseNote ReleaseNote::fromJson(const nlohmann::ordered_json& json) {
    ReleaseNote note;
    note.versao = QString::fromStdString(json.at("versao").get<std::string>());
    note.data = QString::fromStdString(json.at("data").get<std::string>());
    note.melhorias = release_note::itensOf(json, "melhorias");
    note.correcoes = release_note::itensOf(json, "correcoes");
    return note;
}
