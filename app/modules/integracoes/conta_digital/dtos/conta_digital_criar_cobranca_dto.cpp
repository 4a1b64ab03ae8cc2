/*
 * Builds the request body for a new charge and compares the charge that came back with that
 * request. `toJson` runs before the call and `divergenciaDe` after it, on the same unchanged
 * object, so the comparison is made against the values that were sent. Neither function modifies
 * the object.
 */
#include "app/modules/integracoes/conta_digital/dtos/conta_digital_criar_cobranca_dto.h"

#include <QStringList>

#include "pkg_utils/extensions/double_extension.h"

namespace conta_digital_criar_cobranca_dto {
namespace {
// An absent text becomes JSON null, so the customer's keys are always present in the body.
nlohmann::ordered_json textoOuNulo(const std::optional<QString>& texto) {
    if (!texto) return nullptr;
    return texto->toStdString();
}
}  // namespace
}  // namespace conta_digital_criar_cobranca_dto

using conta_digital_criar_cobranca_dto::textoOuNulo;

nlohmann::ordered_json ContaDigitalCriarCobrancaDto::toJson() const {
    using json = nlohmann::ordered_json;
    // In nlohmann's brace syntax a list of pairs that start with a string becomes an object.
    // `json::array` is therefore spelled out where the account gets a list: one item gives
    // `[{...}]`, and no divisions give `[]`.
    return json{
        {"nome_fantasia", nomeFantasia.toStdString()},
        {"valor_cobrado", valorCobrado},
        {"codigo_externo", codigoExterno.toStdString()},
        {"origem", origem.toStdString()},
        {"tipo", tipo.toStdString()},
        {"notificacao_titulo", notificacaoTitulo.toStdString()},
        {"descricao", descricao.toStdString()},
        {"cliente",
         json{{"nome", cliente.nome.toStdString()},
              {"cpf_cnpj", textoOuNulo(cliente.cpfCnpj)},
              {"email", textoOuNulo(cliente.email)}}},
        {"estornavel", estornavel},
        {"itens", json::array({json{{"valor_unitario", item.valorUnitario},
                                    {"quantidade", item.quantidade},
                                    {"descricao", item.descricao.toStdString()}}})},
        {"pagamentos", json::array({json{{"forma_pagamento", "pix"}}})},
        {"divisoes", json::array()},
    };
}

QString ContaDigitalCriarCobrancaDto::divergenciaDe(const ContaDigitalCobrancaDto& criada) const {
    QStringList diferencas;
    if (DoubleExtension::toCents(criada.valorCobrado) != DoubleExtension::toCents(valorCobrado))
        diferencas << QStringLiteral("valor %1 em vez de %2")
                          .arg(DoubleExtension::shortestText(criada.valorCobrado), DoubleExtension::shortestText(valorCobrado));
    // The two-argument `arg` fills both places in one pass, so a "%2" inside the received code is
    // not taken for a placeholder.
    if (criada.codigoExterno != codigoExterno)
        diferencas << QStringLiteral("código externo \"%1\" em vez de \"%2\"").arg(criada.codigoExterno, codigoExterno);
    if (criada.status != EnumStatusContaDigitalConbranca::pendente)
        diferencas << QStringLiteral("status %1 em vez de pendente").arg(EnumStatusContaDigitalConbrancaHelper::value(criada.status));
    // Differences keep the order amount, code, status. If only the last two differ, the text reads
    // like: código externo "8" em vez de "7", status pago em vez de pendente.
    return diferencas.join(QStringLiteral(", "));
}
