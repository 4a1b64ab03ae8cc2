/*
 * Copies a city's code, description and state between a CidadeDto and editable fields. fromDto()
 * emits changed() once, after the three fields are set, so a listener sees the whole city; a
 * direct write to a field emits nothing.
 */
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "app/modules/cidade/dtos/cidade_dto.h"

// The observable edit model of a city.
class CidadeStore : public QObject {
    Q_OBJECT

public:
    explicit CidadeStore(QObject* parent = nullptr) : QObject(parent) {}

    std::optional<int> codCidade;
    QString descricao;
    QString estado;  // the state's two-letter code

    void fromDto(const CidadeDto& dto) {
        codCidade = dto.codigoCidade;
        descricao = dto.descricao;
        estado = dto.siglaEstado;
        emit changed();
    }
    CidadeDto toDto() const {
        CidadeDto dto;
        dto.codigoCidade = codCidade;
        dto.descricao = descricao;
        dto.siglaEstado = estado;
        return dto;
    }

signals:
    void changed();
};
