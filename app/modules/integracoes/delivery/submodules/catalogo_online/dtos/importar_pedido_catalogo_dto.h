#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/modules/administrativo/catalogo_online/enums/enum_aplicacao_cupom.h"
#include "app/modules/produto/submodules/prod_composicao/enums/enum_tipo_produto_composicao.h"

// One order a customer placed in the store's online catalogue or digital menu, as the
// platform sends it (PascalCase keys). Reading is all or nothing: a value of the wrong kind, a
// missing amount or an order number that is no number refuses the whole order with
// FormatException. toJson writes what fromJson reads back to the same order, so a queued
// order can be imported again. The names are those of the platform's record; they live in
// their own namespace because the sale has records of the same names.
namespace pedido_catalogo {

using json = nlohmann::ordered_json;

struct MesaComanda {
    std::optional<QString> id;
    std::optional<qint64> numero;
    // None: neither a table nor a tab.
    std::optional<bool> isMesa;

    static MesaComanda fromJson(const json& j);
    json toJson() const;
    bool operator==(const MesaComanda&) const = default;
};

struct Cliente {
    std::optional<QString> nome, telefone, cpfCnpj, logradouro, numero, complemento, bairro, cidade, cep,
        pontoReferencia;
    std::optional<qint64> codigoCidade;
    std::optional<QString> uf;

    static Cliente fromJson(const json& j);
    json toJson() const;
    bool operator==(const Cliente&) const = default;
};

struct FormaEntrega {
    std::optional<qint64> codigo;
    std::optional<QString> nome;

    static FormaEntrega fromJson(const json& j);
    json toJson() const;
    bool operator==(const FormaEntrega&) const = default;
};

// A payment made on the platform.
struct Transacao {
    std::optional<QString> pixEndToEndId, cartaoNsu, cartaoCodigoAutorizacao, cartaoTBand, nomeInstituicaoFinanceira,
        cnpjInstituicaoFinanceira;
    std::optional<qint64> faturaContaDigitalId;

    static Transacao fromJson(const json& j);
    json toJson() const;
    bool operator==(const Transacao&) const = default;
};

struct FormaPagamento {
    std::optional<qint64> codigo;
    std::optional<QString> nome;
    std::optional<Transacao> transacao;

    static FormaPagamento fromJson(const json& j);
    json toJson() const;
    bool operator==(const FormaPagamento&) const = default;
};

struct TaxaDelivery {
    std::optional<QString> nome;
    double valor = 0;

    static TaxaDelivery fromJson(const json& j);
    json toJson() const;
    bool operator==(const TaxaDelivery&) const = default;
};

struct CupomPedidoCatalogo {
    std::optional<QString> id, codigoCupom, descricaoCupom;
    bool isDescontoPercentual = false;
    std::optional<EnumAplicacaoCupom> tipoAplicacaoCupom;
    std::optional<double> valorDescontoAplicadoCupom;
    // The coupon has an overall limit, so the store counts its uses.
    bool habilitadoLimiteGeralCupom = false;

    static CupomPedidoCatalogo fromJson(const json& j);
    json toJson() const;
    bool operator==(const CupomPedidoCatalogo&) const = default;
};

struct Unidade {
    std::optional<QString> nome;
    std::optional<qint64> numeroCasasDecimais;

    static Unidade fromJson(const json& j);
    json toJson() const;
    bool operator==(const Unidade&) const = default;
};

struct Produto {
    std::optional<QString> id, codigo, nome, descricaoCompleta, idCategoria;
    std::optional<Unidade> unidade;
    double preco = 0;
    EnumTipoProdutoComposicao tipoProdutoComposicao = EnumTipoProdutoComposicao::normal;

    static Produto fromJson(const json& j);
    json toJson() const;
    bool operator==(const Produto&) const = default;
};

// One flavour of a multi-flavour product; its quantity is its share of one composed unit.
struct Composicao {
    std::optional<QString> idProduto, nome;
    double preco = 0;
    double quantidade = 0;

    static Composicao fromJson(const json& j);
    json toJson() const;
    bool operator==(const Composicao&) const = default;
};

struct ComplementoItens {
    std::optional<QString> id, nome;
    double valor = 0;

    static ComplementoItens fromJson(const json& j);
    json toJson() const;
    bool operator==(const ComplementoItens&) const = default;
};

// An add-on group.
struct Complemento {
    std::optional<QString> id, nome;
    std::optional<QList<ComplementoItens>> itens;
    double quantidadeMinima = 0;
    double quantidadeMaxima = 0;

    static Complemento fromJson(const json& j);
    json toJson() const;
    bool operator==(const Complemento&) const = default;
};

// The options chosen in one add-on group; an option chosen twice comes twice.
struct SubItens {
    std::optional<Complemento> complemento;
    std::optional<QList<ComplementoItens>> itens;

    static SubItens fromJson(const json& j);
    json toJson() const;
    bool operator==(const SubItens&) const = default;
};

struct Itens {
    std::optional<QString> idCarrinhoItem;
    std::optional<Produto> produto;
    // For a multi-flavour product, the number of whole composed units.
    double quantidade = 0;
    std::optional<QString> observacao;
    // The line's total as the platform priced it.
    double total = 0;
    std::optional<QList<SubItens>> subItens;
    std::optional<QList<Composicao>> composicoes;

    static Itens fromJson(const json& j);
    json toJson() const;
    bool operator==(const Itens&) const = default;
};

}  // namespace pedido_catalogo

struct ImportarPedidoCatalogoDto {
    // How an unreadable order whose number could not be read is named in the error queue: this,
    // then a digest of its text, so the same text is queued once.
    static inline const QString kPrefixoSemNumero = QStringLiteral("sem-id-");

    std::optional<QString> codigo;
    // Present: a digital-menu order for a table or tab; absent: a catalogue (delivery) order.
    std::optional<pedido_catalogo::MesaComanda> mesaComanda;
    // Local ISO-8601 time without offset, milliseconds kept.
    QString dataHoraCriado;
    std::optional<QString> status;
    std::optional<QList<pedido_catalogo::Itens>> itens;
    std::optional<pedido_catalogo::Cliente> cliente;
    std::optional<pedido_catalogo::FormaEntrega> formaEntrega;
    std::optional<pedido_catalogo::FormaPagamento> formaPagamento;
    // Charged in advance on the platform; otherwise on delivery.
    std::optional<bool> cobrancaAntecipada;
    double totalBruto = 0;
    double total = 0;
    double troco = 0;
    qint64 id = 0;
    std::optional<pedido_catalogo::TaxaDelivery> taxaDelivery;
    std::optional<QString> observacao;
    std::optional<pedido_catalogo::CupomPedidoCatalogo> cupomDesconto;

    // An order without a creation time is stamped with `agora`.
    static ImportarPedidoCatalogoDto fromJson(const nlohmann::ordered_json& j, const QDateTime& agora);
    nlohmann::ordered_json toJson() const;

    // "Mesa 5" / "Comanda 12" for the digital menu; else the customer's name, or
    // "Cliente não informado".
    QString descricao() const;
    int qtdItens() const { return itens ? static_cast<int>(itens->size()) : 0; }

    bool operator==(const ImportarPedidoCatalogoDto&) const = default;
};
