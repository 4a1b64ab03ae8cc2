#pragma once

#include <QList>
#include <QString>
#include <optional>

// A PIS/COFINS CST (two-digit code).
struct SituacaoTributariaPisCofinsDto {
    QString codigo;
    QString descricao;

    QString display() const { return codigo + QStringLiteral(" - ") + descricao; }
    bool operator==(const SituacaoTributariaPisCofinsDto& other) const { return codigo == other.codigo; }

    // Throws "Situação tributária não encontrada" for a code the table lacks.
    static SituacaoTributariaPisCofinsDto getByCodigo(const QString& codigo);
    static std::optional<SituacaoTributariaPisCofinsDto> getByCodigoOrNull(const QString& codigo);
    static const QList<SituacaoTributariaPisCofinsDto>& values();
};
