/*
 * Builds the JSON body of the sign-up from the record's fields. Masks are stripped here, so the
 * record may hold the document numbers and the postal code as they were typed. Parts the record
 * lacks go out as explicit nulls, so the body carries the same top-level keys for both kinds of
 * holder.
 */
#include "app/modules/administrativo/config_conta_digital/dtos/conta_digital_inscricao_dto.h"

#include "pkg_utils/extensions/string_extension.h"

namespace conta_digital_inscricao_dto {

std::string texto(const QString& valor) { return valor.toStdString(); }

}  // namespace conta_digital_inscricao_dto

nlohmann::ordered_json ContaDigitalInscricaoDto::toJson() const {
    using conta_digital_inscricao_dto::texto;
    using Json = nlohmann::ordered_json;
    Json json;
    json["nome"] = texto(nome);
    json["cpf_cnpj"] = texto(StringExtension::removerMaskCpfCnpj(cpfCnpj));
    json["telefone"] = texto(telefone);
    json["chave_pix_recebimento"] = texto(chavePixRecebimento);
    // The two-item lists that start with a string are read by the JSON library as key and value,
    // which makes this an object. Both branches must be Json for the conditional to compile, hence
    // Json(nullptr).
    json["titular"] = titular ? Json{{"nome", texto(titular->nome)},
                                     {"cpf", texto(StringExtension::removerMaskCpfCnpj(titular->cpf))}}
                              : Json(nullptr);
    // An address without a city still goes out as an object, with empty strings for "cidade" and
    // "uf".
    json["endereco"] = endereco ? Json{{"bairro", texto(endereco->bairro)},
                                       {"cep", texto(StringExtension::extractNumbers(endereco->cep))},
                                       {"cidade", texto(endereco->cidade ? endereco->cidade->descricao : QString())},
                                       {"complemento", texto(endereco->complemento)},
                                       {"logradouro", texto(endereco->logradouro)},
                                       {"numero", texto(endereco->numero)},
                                       {"uf", texto(endereco->cidade ? endereco->cidade->siglaEstado : QString())}}
                                : Json(nullptr);
    json["id_cliente_portal"] = idClientePortal ? Json(*idClientePortal) : Json(nullptr);
    json["id_parceiro_portal"] = idParceiroPortal;
    return json;
}
