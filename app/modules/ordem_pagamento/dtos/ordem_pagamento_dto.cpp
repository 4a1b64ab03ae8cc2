#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_dto.h"

#include "app/modules/ordem_pagamento/dtos/ordem_pagamento_json.h"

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

ContractJson::Json OrdemPagamentoDto::toJson() const {
    namespace c = ContractJson;
    const auto lista = [](const auto& registros) {
        c::Json json = c::Json::array();
        for (const auto& r : registros) json.push_back(r.toJson());
        return json;
    };
    return c::Json{{"id", c::inteiro(id)},
                   {"idPOS", idPOS},
                   {"dataHoraCriada", c::dataHora(dataHoraCriada)},
                   {"dataHoraFinalizada", c::dataHora(dataHoraFinalizada)},
                   {"titulo", OrdemPagamentoJson::textoObrigatorio(titulo)},
                   {"subtitulo", OrdemPagamentoJson::textoObrigatorio(subtitulo)},
                   {"nomeCliente", c::texto(nomeCliente)},
                   {"cpfCnpjCliente", c::texto(cpfCnpjCliente)},
                   {"enderecoCliente", c::texto(enderecoCliente)},
                   {"telefoneCliente", c::texto(telefoneCliente)},
                   {"observacoes", OrdemPagamentoJson::textoObrigatorio(observacoes)},
                   {"itens", lista(itens)},
                   {"desconto", desconto},
                   {"acrescimo", acrescimo},
                   {"total", total},
                   {"pagamentos", lista(pagamentos)},
                   {"taxas", lista(taxas)}};
}
