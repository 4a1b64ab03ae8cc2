/*
 * Holds a city's values for editing and converts them from and to its DTO. The setters go through
 * setField, which signals only a real change, while loading a DTO signals once for the whole
 * record. The fields are public, and a direct write to them signals nothing.
 */
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "app/shared/dtos/cidade_dto.h"

// The observable edit model of a city.
class CidadeStore : public QObject {
    Q_OBJECT

public:
    explicit CidadeStore(QObject* parent = nullptr) : QObject(parent) {}

    std::optional<BaseDtoFields> base;
    std::optional<int> codCidade;
    QString descricao;
    QString estado;  // the state's two-letter code

    void fromDto(const CidadeDto& dto) {
        base = dto.base;
        codCidade = dto.codigoCidade;
        descricao = dto.descricao;
        estado = dto.siglaEstado;
        emit changed();
    }
    void setCodigoCidade(std::optional<int> codigo) { setField(codCidade, codigo); }
    void setDescricao(const QString& texto) { setField(descricao, texto); }
    void setSiglaEstado(const QString& sigla) { setField(estado, sigla); }

    // The base fields have no setter here and go back as they were loaded, so an edited city keeps
    // its record's identity.
    CidadeDto toDto() const {
        CidadeDto dto;
        dto.base = base;
        dto.codigoCidade = codCidade;
        dto.descricao = descricao;
        dto.siglaEstado = estado;
        return dto;
    }

    // "Curitiba-PR"; none while the city has no name.
    std::optional<QString> display() const {
        if (descricao.isEmpty()) return std::nullopt;
        return descricao + QLatin1Char('-') + estado;
    }

signals:
    void changed();

private:
    template <typename V>
    void setField(V& field, const V& value) {
        // QString counts null and empty as equal, so setting an empty text over an absent one is
        // ignored.
        if (field == value) return;
        field = value;
        emit changed();
    }
};
