#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_dto.h"

namespace {

// A list the reader requires: present, an array, every element an object.
std::vector<const ContractJson::Json*> listaObrigatoria(const ContractJson::Leitor& l, const char* key) {
    if (!l.presente(key)) l.falhar(key);
    return l.lista(key);
}

}  // namespace

OrdemPagamentoDto OrdemPagamentoDto::fromJson(const ContractJson::Json& json) {
    const ContractJson::Leitor l(json, "OrdemPagamento");
    OrdemPagamentoDto o;
    o.id = l.inteiro("id");
    const ContractJson::Json* pos = l.objeto("pos");
    if (!pos) l.falhar("pos");
    o.serial = ContractJson::Leitor(*pos, "OrdemPagamento.pos").textoObrigatorio("serial");
    o.idPOS = l.inteiroObrigatorio("idPOS");
    if (!l.presente("dataHoraCriada")) l.falhar("dataHoraCriada");
    o.dataHoraCriada = l.dataHora("dataHoraCriada");
    o.dataHoraFinalizada = l.dataHora("dataHoraFinalizada");
    o.titulo = l.textoObrigatorio("titulo");
    o.subtitulo = l.textoObrigatorio("subtitulo");
    o.nomeCliente = l.texto("nomeCliente");
    o.cpfCnpjCliente = l.texto("cpfCnpjCliente");
    o.enderecoCliente = l.texto("enderecoCliente");
    o.telefoneCliente = l.texto("telefoneCliente");
    o.observacoes = l.textoObrigatorio("observacoes");
    for (const ContractJson::Json* i : listaObrigatoria(l, "itens")) o.itens.append(OrdemPagamentoItemDto::fromJson(*i));
    o.desconto = l.numeroObrigatorio("desconto");
    o.acrescimo = l.numeroObrigatorio("acrescimo");
    o.total = l.numeroObrigatorio("total");
    for (const ContractJson::Json* p : listaObrigatoria(l, "pagamentos"))
        o.pagamentos.append(OrdemPagamentoPagamentoDto::fromJson(*p));
    for (const ContractJson::Json* t : listaObrigatoria(l, "taxas")) o.taxas.append(OrdemPagamentoTaxaDto::fromJson(*t));
    return o;
}

nlohmann::ordered_json OrdemPagamentoDto::toJson() const {
    const auto texto = [](const QString& t) { return t.toStdString(); };
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json["pos"] = {{"serial", texto(serial)}};
    json["idPOS"] = idPOS;
    json["idVenda"] = texto(idVenda);
    json["titulo"] = texto(titulo);
    json["subtitulo"] = texto(subtitulo);
    json["nomeCliente"] = texto(nomeCliente);
    json["cpfCnpjCliente"] = texto(cpfCnpjCliente);
    json["enderecoCliente"] = texto(enderecoCliente);
    json["telefoneCliente"] = texto(telefoneCliente);
    json["observacoes"] = texto(observacoes);
    json["itens"] = nlohmann::ordered_json::array();
    for (const OrdemPagamentoItemDto& item : itens)
        json["itens"].push_back({{"nome", texto(item.nome)},
                                 {"quantidade", item.quantidade},
                                 {"numeroCasasDecimais", item.numeroCasasDecimais},
                                 {"valorUnitario", item.valorUnitario},
                                 {"subitens", nlohmann::ordered_json::array()},
                                 {"desconto", item.desconto},
                                 {"acrescimo", item.acrescimo},
                                 {"cancelado", item.cancelado},
                                 {"observacoes", texto(item.observacoes)}});
    json["desconto"] = desconto;
    json["acrescimo"] = acrescimo;
    json["total"] = total;
    json["pagamentos"] = nlohmann::ordered_json::array();
    json["taxas"] = nlohmann::ordered_json::array();
    for (const OrdemPagamentoTaxaDto& taxa : taxas) json["taxas"].push_back({{"nome", texto(taxa.nome)}, {"valor", taxa.valor}});
    return json;
}
