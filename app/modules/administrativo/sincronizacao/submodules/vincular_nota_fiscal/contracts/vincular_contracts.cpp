/*
 * Builds the three JSON bodies the link services post, each from one local record and the device
 * id it is given. Customer data that is absent is written as null instead of being left out, so
 * the set of keys stays the same. Keys go out in the order they are assigned, and the tests
 * compare that order.
 */
#include "app/modules/administrativo/sincronizacao/submodules/vincular_nota_fiscal/contracts/vincular_contracts.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"

nlohmann::ordered_json VincularContracts::vendaNotaFiscal(const VendaDto& venda, const QString& idDispositivo) {
    using namespace ContractJson;
    // Customer, address and city are each optional, and one that is absent empties those after it:
    // a sale without a customer gets null in all ten customer keys.
    const std::optional<VendaClienteDto>& cliente = venda.cliente;
    const std::optional<EnderecoDto> endereco = cliente ? cliente->endereco : std::nullopt;
    const std::optional<CidadeDto> cidade = endereco ? endereco->cidade : std::nullopt;
    // Takes a pointer to the member to read, so the four address keys share one check for a
    // missing address.
    const auto doEndereco = [&](QString EnderecoDto::*campo) { return endereco ? texto((*endereco).*campo) : Json(); };
    Json json = objeto(14);
    json["idDispositivo"] = texto(idDispositivo);
    json["idNotaFiscal"] = texto(venda.idNotaFiscal);
    json["idVenda"] = texto(venda.base ? venda.base->id : QString());
    json["versao"] = venda.versao;
    json["cpfCliente"] = cliente ? texto(cliente->cpfCliente) : Json();
    json["cnpjCliente"] = cliente ? texto(cliente->cnpjCliente) : Json();
    json["logradouroCliente"] = doEndereco(&EnderecoDto::logradouro);
    json["numeroCliente"] = doEndereco(&EnderecoDto::numero);
    json["cepCliente"] = doEndereco(&EnderecoDto::cep);
    json["bairroCliente"] = doEndereco(&EnderecoDto::bairro);
    // The city's base is optional as well, so its id needs a second check that the other city keys
    // do not.
    json["idCidadeCliente"] = cidade && cidade->base ? texto(cidade->base->id) : Json();
    json["codigoCidadeCliente"] = cidade ? inteiro(cidade->codigoCidade) : Json();
    json["descricaoCidadeCliente"] = cidade ? texto(cidade->descricao) : Json();
    json["siglaEstadoCidadeCliente"] = cidade ? texto(cidade->siglaEstado) : Json();
    return json;
}

nlohmann::ordered_json VincularContracts::devolucaoCupomTroca(const VendaItemDevolvidoDto& devolvido,
                                                              const QString& idDispositivo) {
    using namespace ContractJson;
    Json json = objeto(3);
    json["idDispositivo"] = texto(idDispositivo);
    json["idVendaItemDevolvido"] = texto(devolvido.base.id);
    json["idCupomTroca"] = texto(devolvido.idCupomTroca);
    return json;
}

nlohmann::ordered_json VincularContracts::devolucaoFornecedorNotaFiscal(const DevolucaoFornecedorDto& devolucao,
                                                                       const QString& idDispositivo) {
    using namespace ContractJson;
    // An empty id must go out as null: the step that uploads the documents before this link skips
    // values that are not strings, and would look empty text up as a document id.
    const auto nota = [](const QString& id) { return id.isEmpty() ? Json() : texto(id); };
    Json json = objeto(4);
    json["idDevolucaoFornecedor"] = texto(devolucao.base ? devolucao.base->id : QString());
    json["idNotaFiscal"] = nota(devolucao.idNotaFiscal);
    json["idNotaFiscalRessarcimento"] = nota(devolucao.idNotaFiscalRessarcimento);
    json["idDispositivo"] = texto(idDispositivo);
    return json;
}
