#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/shared/api/dorvak/enum_regime_tributario_dorvak.h"
#include "app/shared/api/dorvak/produto_dorvak_contract.h"

// The card the service answers for one classified product. Colours are hexadecimal texts
// ("#RRGGBB" or "AARRGGBB"); the icon is a Base64 picture.
struct ClassificacaoFiscalProdutoResponseContract {
    QString titulo;
    QString subtitulo;
    QString corFundo;
    QString corTitulo;
    QString corSubtitulo;
    std::optional<QString> icone;
    std::optional<QString> nomeBotao;
    std::optional<QString> urlRedirecionamento;
    std::optional<QString> corBotao;

    // Throws DorvakJson::TypeException for a required text missing or a key of another type.
    static ClassificacaoFiscalProdutoResponseContract fromJson(const nlohmann::ordered_json& json);
};

// One line of the summary the service answers for a purchase invoice's products: a card with
// the number of products it speaks of.
struct ClassificacaoFiscalItemResponseContract : ClassificacaoFiscalProdutoResponseContract {
    std::optional<int> quantidade;
    std::optional<QString> corQuantidade;

    static ClassificacaoFiscalItemResponseContract fromJson(const nlohmann::ordered_json& json);
};

struct ClassificacaoFiscalResponseContract {
    // An absent list reads as empty.
    QList<ClassificacaoFiscalItemResponseContract> itens;

    static ClassificacaoFiscalResponseContract fromJson(const nlohmann::ordered_json& json);
};

// A purchase invoice as the service is told of it; dates travel as local ISO 8601 text.
struct NotaEntradaDorvakContract {
    std::optional<QString> chaveAcesso;
    std::optional<int> serie;
    std::optional<int> numero;
    QDateTime emissaoEm;
    QDateTime entradaEm;
    std::optional<QString> nomeFornecedor;
    std::optional<QString> cnpjFornecedor;

    nlohmann::ordered_json toJson() const;
};

struct ClassificacaoFiscalNotaEntradaContract {
    NotaEntradaDorvakContract notaEntrada;
    QList<ProdutoDorvakContract> produtos;

    nlohmann::ordered_json toJson() const;
};

// What a company not yet linked to the service sends to see a classification: who it is and
// how large its product base is.
struct ClassificacaoFiscalDemonstracao {
    QString uf;
    EnumRegimeTributarioDorvak regimeTributario = EnumRegimeTributarioDorvak::simplesNacional;
    QString cpfCnpj;
    QString idClientePortal;
    int quantidadeProdutosBaseCliente = 0;
};

struct ClassificacaoFiscalProdutoDemonstracaoContract {
    ClassificacaoFiscalDemonstracao cliente;
    ProdutoDorvakContract produto;

    nlohmann::ordered_json toJson() const;
};

struct ClassificacaoFiscalNotaEntradaDemonstracaoContract {
    ClassificacaoFiscalDemonstracao cliente;
    QList<ProdutoDorvakContract> produtos;

    nlohmann::ordered_json toJson() const;
};
