#pragma once

#include <QList>
#include <QString>
#include <nlohmann/json.hpp>

#include "app/modules/release_notes/dtos/release_note_item.h"

// What is new in one version: its improvements and its fixes.
class ReleaseNote {
public:
    QString versao;
    // The release date as written for people ("27 de outubro de 2026").
    QString data;
    QList<ReleaseNoteItem> melhorias;
    QList<ReleaseNoteItem> correcoes;

    // "versao" and "data" are required texts; "melhorias" and "correcoes" optional arrays.
    // Throws on a missing or wrong value.
    static ReleaseNote fromJson(const nlohmann::ordered_json& json);
};
