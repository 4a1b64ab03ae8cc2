#pragma once

#include <QString>
#include <optional>

#include "app/modules/produto/dtos/produto_dto.h"

// The product's fiscal codes as the document builder takes them, checked when the product is
// saved: a code the builder refuses, or a missing code it demands, would otherwise stop every
// sale holding the product at its fiscal step.
class CamposFiscaisProduto {
public:
    // Each answers the field's message, or a null text when the value passes; empty passes.
    static QString validarNcm(const QString& ncm);
    static QString validarExTipi(const QString& exTipi);
    static QString validarCest(const QString& cest);
    // The document takes a benefit code of 8 or 10 characters only.
    static QString validarCBenef(const QString& cBenef);

    // What the company's documents need of a product.
    struct Emissao {
        // The company issues fiscal documents.
        bool emite = false;
        // The micro-entrepreneur regime writes a missing NCM as zeros.
        bool mei = false;
        // The ICMS situation of a product that keeps the default one.
        std::optional<SituacaoTributariaIcmsDto> situacaoIcmsPadrao;
    };

    // Throws the first malformed code's message, then one message naming every code the
    // documents need and the product lacks.
    static void validar(const ProdutoDto& produto, const Emissao& emissao);

private:
    // The builder takes these codes as digits only, of a length in [minimo, maximo].
    static bool vazioOuDigitos(const QString& texto, qsizetype minimo, qsizetype maximo);
};
