#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QTypeInfo>
#include <optional>

#include "app/modules/administrativo/operadores/dtos/operador_simple.h"
#include "app/modules/estoque/submodules/balanco_estoque/enums/enum_status_balanco_estoque.h"
#include "app/modules/produto/dtos/produto_dto.h"
#include "app/shared/dtos/i_base_dto.h"
#include "pkg_utils/exceptions/app_exception.h"

// A product group a stock count covers.
struct GrupoBalancoEstoqueDto {
    QString id;
    QString descricao;
    bool operator==(const GrupoBalancoEstoqueDto&) const = default;
};

// One counted product: the stock it had before the count and the quantity counted.
class BalancoEstoqueItemDto : public IChildBaseDto {
public:
    QString idBalancoEstoque;
    ProdutoDto produto;
    double estoqueAnterior = 0;
    double qtdEstoque = 0;

    void setParentId(const QString& id) override {
        if (id.isNull()) throw AppException(QStringLiteral("Identificador do balanço de estoque não informado."));
        idBalancoEstoque = id;
    }
};

// Every member, the product's nested records too, moves as its bytes (Qt's texts, times and
// lists, optionals and plain values, no pointer into the line itself), so reading a count of
// tens of thousands of lines grows its list without moving each whole product it holds.
Q_DECLARE_TYPEINFO(BalancoEstoqueItemDto, Q_RELOCATABLE_TYPE);

// A count of the products of one or more groups, by the operator who made it.
class BalancoEstoqueDto : public IBaseDto {
public:
    EnumStatusBalancoEstoque status = EnumStatusBalancoEstoque::pendente;
    QList<BalancoEstoqueItemDto> itens;
    QList<GrupoBalancoEstoqueDto> grupos;
    std::optional<OperadorSimple> operador;

    // The groups as the operator reads them; no group means the count covers them all.
    QString gruposDisplay() const {
        if (grupos.isEmpty()) return QStringLiteral("Todos os grupos selecionados");
        QStringList descricoes;
        for (const GrupoBalancoEstoqueDto& grupo : grupos) descricoes << grupo.descricao;
        return descricoes.join(QStringLiteral(", "));
    }
};
