/*
 * Converts the online catalogue's settings, with their images, colours, opening hours and enum
 * lists, between the record and the centralised base's JSON. toJson and fromJson mirror each other
 * key by key, so a key renamed in one must be renamed in the other. Images pass through the two
 * helpers as base64, and opening hours through their own contract. Reading tells required fields
 * from those with a default, and replaces the record only once the whole object has been read.
 */
#include "app/modules/administrativo/sincronizacao/submodules/catalogo_online/contracts/config_catalogo_contract.h"

#include "app/modules/administrativo/sincronizacao/contracts/contract_json.h"
#include "app/modules/administrativo/sincronizacao/submodules/catalogo_online/contracts/horario_atendimento_contract.h"
#include "pkg_utils/extensions/string_extension.h"

namespace config_catalogo_contract {

// A null array becomes JSON null, while an empty but non-null one becomes an empty string, so the
// two stay distinct in the JSON.
ContractJson::Json imagem(const QByteArray& bytes) {
    return bytes.isNull() ? ContractJson::Json() : ContractJson::Json(bytes.toBase64().toStdString());
}

// An absent key gives a null array, which imagem would write as null again. Qt's default decoding
// skips characters outside the base64 alphabet, so damaged text gives different bytes and raises
// no error.
QByteArray lerImagem(const ContractJson::Leitor& l, const char* key) {
    if (!l.presente(key)) return {};
    return QByteArray::fromBase64(l.texto(key).toLatin1());
}

}  // namespace config_catalogo_contract

namespace ccc = config_catalogo_contract;

nlohmann::ordered_json ConfigCatalogoContract::toJson() const {
    using namespace ContractJson;
    // A record must be set before this call, as it is read without a check.
    const ConfiguracaoCatalogoDto& r = *record_;
    Json json = objeto(33);
    escreverBase(json, r.base, false);
    escreverIdDispositivo(json, idDispositivo_);
    anexar(json, "logo", ccc::imagem(r.logo));
    anexar(json, "capa", ccc::imagem(r.capa));
    // Colours travel as hexadecimal text. fromJson turns them back with hexToString, so both
    // conversions have to agree on the format.
    anexar(json, "corPrimariaLightMode", texto(StringExtension::toStringHex(r.corPrimariaLightMode)));
    anexar(json, "corPrimariaDarkMode", texto(StringExtension::toStringHex(r.corPrimariaDarkMode)));
    anexar(json, "darkModeHabilitado", r.darkModeHabilitado);
    anexar(json, "habilitado", r.habilitado);
    anexar(json, "menuDigitalHabilitado", r.menuDigitalHabilitado);
    anexar(json, "areasAtendidas", texto(r.areasAtendidas));
    anexar(json, "subdominio", texto(r.subdominio));
    anexar(json, "mostrarTaxasDelivery", r.mostrarTaxasDelivery);
    anexar(json, "bloquearPedidosForaDoHorario", r.bloquearPedidosForaDoHorario);
    anexar(json, "loginHabilitado", r.loginHabilitado);
    // Hours that are not set are written as an empty array, just like an empty list. Each entry
    // also carries this contract's device id.
    Json horarios = Json::array();
    if (r.horarios)
        for (const CatalogoHorarioAtendimentoDto& horario : *r.horarios)
            horarios.push_back(HorarioAtendimentoContract::toJson(horario, idDispositivo_));
    anexar(json, "horarios", std::move(horarios));
    anexar(json, "ultimoIdPedidoImportado", inteiro64(r.ultimoIdPedidoImportado));
    anexar(json, "idDispositivoPolling", texto(r.idDispositivoPolling));
    anexar(json, "avisoSonoro", r.avisoSonoro);
    anexar(json, "avisoSonoroContinuo", r.avisoSonoroContinuo);
    anexar(json, "notificacaoHabilitada", r.notificacaoHabilitada);
    anexar(json, "pedidosMenuDigitalHabilitado", r.pedidosMenuDigitalHabilitado);
    // Enum members travel as the codes given by these helpers. fromJson looks them up with
    // getByValue and getByCodigo, so a changed code must change on both sides.
    anexar(json, "opcoesEntrega", codigos(r.opcoesEntrega, EnumOpcaoEntregaHelper::value));
    anexar(json, "formasPagamentoEntregaRetirada",
           codigos(r.formasPagamentoEntregaRetirada, EnumCatalogoFormaPagamentoExtension::codigo));
    anexar(json, "urlFacebook", texto(r.urlFacebook));
    anexar(json, "urlInstagram", texto(r.urlInstagram));
    anexar(json, "controleEstoqueCatalogoOnlineHabilitado", r.controleEstoqueCatalogoOnlineHabilitado);
    anexar(json, "ocultarProdutosSemEstoqueCatalogoOnline", r.ocultarProdutosSemEstoqueCatalogoOnline);
    anexar(json, "avisoEscassezCatalogoOnlineHabilitado", r.avisoEscassezCatalogoOnlineHabilitado);
    anexar(json, "qtdEstoqueAvisoEscassezCatalogoOnline", numero(r.qtdEstoqueAvisoEscassezCatalogoOnline));
    anexar(json, "controleEstoqueMenuDigitalHabilitado", r.controleEstoqueMenuDigitalHabilitado);
    anexar(json, "ocultarProdutosSemEstoqueMenuDigital", r.ocultarProdutosSemEstoqueMenuDigital);
    return json;
}

ConfigCatalogoContract& ConfigCatalogoContract::fromJson(const nlohmann::ordered_json& json) {
    using namespace ContractJson;
    const Leitor l(json, "ConfigCatalogoContract");
    ConfiguracaoCatalogoDto r;
    r.base = l.base();
    // This is set before the remaining fields are read, so a later failure leaves the new device
    // id beside the old record.
    idDispositivo_ = l.textoObrigatorio("idDispositivo");
    r.logo = ccc::lerImagem(l, "logo");
    r.capa = ccc::lerImagem(l, "capa");
    r.corPrimariaLightMode = StringExtension::hexToString(l.texto("corPrimariaLightMode"));
    r.corPrimariaDarkMode = StringExtension::hexToString(l.texto("corPrimariaDarkMode"));
    // Flags read with flagObrigatorio must be in the JSON, while those read with flag and
    // value_or(false) count as off when they have no value. Making one of the latter required
    // would refuse answers that leave it out.
    r.darkModeHabilitado = l.flagObrigatorio("darkModeHabilitado");
    r.habilitado = l.flagObrigatorio("habilitado");
    r.menuDigitalHabilitado = l.flagObrigatorio("menuDigitalHabilitado");
    r.areasAtendidas = l.texto("areasAtendidas");
    r.subdominio = l.texto("subdominio");
    r.mostrarTaxasDelivery = l.flagObrigatorio("mostrarTaxasDelivery");
    r.bloquearPedidosForaDoHorario = l.flag("bloquearPedidosForaDoHorario").value_or(false);
    r.loginHabilitado = l.flag("loginHabilitado").value_or(false);
    QList<CatalogoHorarioAtendimentoDto> horarios;
    for (const Json* horario : l.lista("horarios")) horarios.append(HorarioAtendimentoContract::fromJson(*horario));
    // The list is set even when it has no entries. Hours that were unset before toJson therefore
    // come back as a present, empty list, and code that tells the two apart cannot rely on a round
    // trip.
    r.horarios = horarios;
    // Without a value this becomes 0, not an error.
    r.ultimoIdPedidoImportado = l.inteiro64("ultimoIdPedidoImportado").value_or(0);
    r.idDispositivoPolling = l.textoObrigatorio("idDispositivoPolling");
    r.avisoSonoro = l.flagObrigatorio("avisoSonoro");
    r.avisoSonoroContinuo = l.flagObrigatorio("avisoSonoroContinuo");
    r.notificacaoHabilitada = l.flagObrigatorio("notificacaoHabilitada");
    r.pedidosMenuDigitalHabilitado = l.flagObrigatorio("pedidosMenuDigitalHabilitado");
    // The lookup here must be the inverse of the helper toJson passes for the same key.
    r.opcoesEntrega = membros<EnumOpcaoEntrega>(l, "opcoesEntrega", EnumOpcaoEntregaHelper::getByValue);
    r.formasPagamentoEntregaRetirada = membros<EnumCatalogoFormaPagamento>(l, "formasPagamentoEntregaRetirada",
                                                                           EnumCatalogoFormaPagamentoExtension::getByCodigo);
    r.urlFacebook = l.texto("urlFacebook");
    r.urlInstagram = l.texto("urlInstagram");
    r.controleEstoqueCatalogoOnlineHabilitado = l.flag("controleEstoqueCatalogoOnlineHabilitado").value_or(false);
    r.ocultarProdutosSemEstoqueCatalogoOnline = l.flag("ocultarProdutosSemEstoqueCatalogoOnline").value_or(false);
    r.avisoEscassezCatalogoOnlineHabilitado = l.flag("avisoEscassezCatalogoOnlineHabilitado").value_or(false);
    // A missing quantity becomes 0, in line with the warning's flag above, which is off by
    // default.
    r.qtdEstoqueAvisoEscassezCatalogoOnline = l.numero("qtdEstoqueAvisoEscassezCatalogoOnline").value_or(0);
    r.controleEstoqueMenuDigitalHabilitado = l.flag("controleEstoqueMenuDigitalHabilitado").value_or(false);
    r.ocultarProdutosSemEstoqueMenuDigital = l.flag("ocultarProdutosSemEstoqueMenuDigital").value_or(false);
    // This field goes one way: it is taken from the JSON here, and toJson does not write it.
    r.ultimoIdPedidoMigracao = l.texto("ultimoIdPedidoMigracao");
    // Assigned last, so an exception from any read above leaves the previous record whole.
    record_ = std::move(r);
    return *this;
}
