#pragma once

#include <QList>
#include <QString>
#include <optional>

// The fiscal origin of goods: one of nine fixed entries.
class OrigemMercadoriaDto {
public:
    int codigo = 0;
    QString descricao;

    // None for no code; throws "Nenhuma origem da mercadoria encontrada com o código N." for a
    // code the list lacks.
    static std::optional<OrigemMercadoriaDto> getByCodigo(std::optional<int> codigo);
    static const QList<OrigemMercadoriaDto>& values();

    bool isNacional() const;
    QString display() const { return QString::number(codigo) + QStringLiteral(" - ") + descricao; }

    friend bool operator==(const OrigemMercadoriaDto& a, const OrigemMercadoriaDto& b) {
        return a.codigo == b.codigo;
    }
};

inline size_t qHash(const OrigemMercadoriaDto& origem, size_t seed = 0) { return qHash(origem.codigo, seed); }
