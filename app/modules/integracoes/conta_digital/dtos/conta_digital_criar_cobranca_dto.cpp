#include "app/modules/integracoes/conta_digital/dtos/conta_digital_criar_cobranca_dto.h"

namespace conta_digital_criar_cobranca_dto {
namespace {
nlohmann::ordered_json textoOuNulo(const std::optional<QString>& texto) {
    if (!texto) return nullptr;
    return texto->toStdString();
}
}  // namespace
}  // namespace conta_digital_criar_cobranca_dto

using conta_digital_criar_cobranca_dto::textoOuNulo;

nlohmann::ordered_json ContaDigitalCriarCobrancaDto::toJson() const {
    using json = nlohmann::ordered_json;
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
