#include "app/modules/busca_preco/services/busca_preco_vinculacao_service.h"

nlohmann::ordered_json BuscaPrecoVinculacaoService::corpo(const QString& codigo,
                                                          const ContextoVinculacaoAplicativo& contexto) const {
    using namespace VinculacaoAplicativo;
    nlohmann::ordered_json detalhes = nlohmann::ordered_json::object();
    detalhes["NomeAplicativo"] = texto(contexto.nomeAplicativo);
    detalhes["ServidorLocal"] = contexto.redeLocal;
    nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
    corpo["Codigo"] = texto(codigo.toUpper());
    corpo["Aplicativo"] = 2;
    corpo["AplicativoVinculado"] = 3;
    corpo["CpfCnpj"] = texto(contexto.empresa->cpfCnpj);
    corpo["NomeEmpresa"] = texto(contexto.empresa->nome);
    corpo["IdCliente"] = contexto.idCliente;
    corpo["Host"] = host(contexto);
    corpo["Porta"] = porta(contexto);
    corpo["Detalhes"] = std::move(detalhes);
    return corpo;
}
