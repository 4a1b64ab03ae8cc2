#pragma once

#include <QList>
#include <QString>

// A CSOSN the system offers to companies under the Simples Nacional regime.
struct SituacaoTributariaIcmsDto {
    QString codigo;
    QString descricao;
    bool substituicaoTributaria = false;

    QString display() const { return codigo + QStringLiteral(" - ") + descricao; }
    bool operator==(const SituacaoTributariaIcmsDto& other) const { return codigo == other.codigo; }

    // Throws "Situação tributária de ICMS não encontrada" for a code the table lacks.
    static SituacaoTributariaIcmsDto getByCodigo(const QString& codigo);
    static const QList<SituacaoTributariaIcmsDto>& values();
};
