/*
 * Reads one line of the notes and, by calling itself, the sub-lines below it. A missing or null
 * member leaves its field at the default, and an exception from any depth abandons the whole tree.
 */
#include "app/modules/release_notes/dtos/release_note_item.h"

ReleaseNoteItem ReleaseNoteItem::fromJson(const nlohmann::ordered_json& json) {
    ReleaseNoteItem item;
    if (const auto texto = json.find("texto"); texto != json.end() && !texto->is_null()) {
        item.texto = QString::fromStdString(texto->get<std::string>());
    }
    if (const auto itens = json.find("itens"); itens != json.end() && !itens->is_null()) {
        for (const auto& sub : itens->get<nlohmann::ordered_json::array_t>()) item.itens.append(fromJson(sub));
    }
    return item;
}
