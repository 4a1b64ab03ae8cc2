/*
 * Builds the JSON body with which a device's code is exchanged for a link. The keys keep the order
 * in which they are inserted, and contexto.empresa has to be set, since it is dereferenced here.
 */
#include "app/modules/pesagem_automatica/services/pesagem_automatica_vinculacao_service.h"

nlohmann::ordered_json PesagemAutomaticaVinculacaoService::corpo(const QString& codigo,
                                                                 const ContextoVinculacaoAplicativo& contexto) const {
    using namespace VinculacaoAplicativo;
    nlohmann::ordered_json corpo = nlohmann::ordered_json::object();
    // Uppercased, so "ab12" and "AB12" ask for the same link.
    corpo["Codigo"] = texto(codigo.toUpper());
    corpo["Aplicativo"] = 2;
    corpo["CpfCnpj"] = texto(contexto.empresa->cpfCnpj);
    corpo["NomeEmpresa"] = texto(contexto.empresa->nome);
    corpo["IdCliente"] = contexto.idCliente;
    // The automatic-weighing app has this application's own number at the linking service.
    corpo["AplicativoVinculado"] = 2;
    corpo["Host"] = host(contexto);
    corpo["Porta"] = porta(contexto);
    corpo["Detalhes"] = nlohmann::ordered_json{{"ServidorLocal", contexto.redeLocal}};
    return corpo;
}
