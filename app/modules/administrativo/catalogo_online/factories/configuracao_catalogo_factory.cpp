/*
 * Builds the settings store by filling a Campos value and moving it into the store, either with
 * the starting choices or from a record. The record's colours are parsed first, so a bad one
 * throws before anything else is converted. Opening periods come as one flat list and are shared
 * out among the weekday slots; the remaining fields are copied as they are.
 */
#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"

#include "app/shared/dtos/base_centralizada_state.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace configuracao_catalogo_factory {
namespace {

// Reads the text as one base-16 number whose low 32 bits are alpha, red, green and blue, a byte
// each: "ffff5252" gives alpha 255, red 255, green 82, blue 82. Digits above the lowest eight are
// masked away.
QColor corDe(const QString& texto) {
    bool ok = false;
    const qulonglong valor = texto.toULongLong(&ok, 16);
    // The number parser takes a leading plus sign, so signs are refused by looking at the text
    // itself.
    if (!ok || texto.startsWith(QLatin1Char('+')) || texto.startsWith(QLatin1Char('-')))
        throw FormatException(QStringLiteral("Cor inválida: \"%1\".").arg(texto));
    // fromRgba keeps the alpha byte, whereas building the colour from a plain QRgb would make it
    // opaque.
    return QColor::fromRgba(QRgb(valor & 0xffffffffULL));
}

}  // namespace
}  // namespace configuracao_catalogo_factory

namespace ConfiguracaoCatalogoFactory {

std::shared_ptr<ConfiguracaoCatalogoStore> newStore() {
    ConfiguracaoCatalogoStore::Campos c;
    // Read at the moment of the call, so a store built before the device has its id keeps the
    // earlier value.
    c.idDispositivoPolling = BaseCentralizadaState::idDispositivo();
    c.opcoesEntrega = {EnumOpcaoEntrega::entrega, EnumOpcaoEntrega::retirada, EnumOpcaoEntrega::consumirNoLocal};
    c.formasPagamentoEntregaRetirada = {EnumCatalogoFormaPagamento::dinheiro, EnumCatalogoFormaPagamento::cartao};
    return std::make_shared<ConfiguracaoCatalogoStore>(std::move(c));
}

std::shared_ptr<ConfiguracaoCatalogoStore> fromDto(const ConfiguracaoCatalogoDto& dto) {
    ConfiguracaoCatalogoStore::Campos c;
    BaseStoreFields base;
    // Carries the record's identity over; without it the store would stand for a new configuration
    // instead of the saved one.
    base.fromBaseDtoFields(dto.base);
    c.base = base;
    c.corPrimariaLightMode = configuracao_catalogo_factory::corDe(dto.corPrimariaLightMode);
    c.corPrimariaDarkMode = configuracao_catalogo_factory::corDe(dto.corPrimariaDarkMode);
    if (dto.horarios) {
        // Each slot gets an empty day first, since the loop below appends through it. A record
        // with an empty list thus ends with seven empty days, while one with no list leaves the
        // slots as Campos starts them. Weekday values start at 1 and slots at 0: Sunday (1) goes
        // to slot 0, Saturday (7) to slot 6.
        for (size_t i = 0; i < c.dias.size(); ++i) c.dias[i] = HorariosDoDia();
        for (const CatalogoHorarioAtendimentoDto& h : *dto.horarios)
            if (h.diaDaSemana)
                c.dias[size_t(EnumDiaAtendimentoHelper::value(*h.diaDaSemana) - 1)]->append(
                    ConfiguracaoCatalogoHoraAtendimentoStoreFactory::fromDto(h));
    }
    c.logo = dto.logo;
    c.capa = dto.capa;
    c.darkModeHabilitado = dto.darkModeHabilitado;
    c.areasAtendidas = dto.areasAtendidas;
    c.catalogoOnlineHabilitado = dto.habilitado;
    c.menuDigitalHabilitado = dto.menuDigitalHabilitado;
    c.subdominio = dto.subdominio;
    c.mostrarTaxasDelivery = dto.mostrarTaxasDelivery;
    c.bloquearPedidosForaDoHorario = dto.bloquearPedidosForaDoHorario;
    c.loginHabilitado = dto.loginHabilitado;
    c.controleEstoqueCatalogoOnlineHabilitado = dto.controleEstoqueCatalogoOnlineHabilitado;
    c.ocultarProdutosSemEstoqueCatalogoOnline = dto.ocultarProdutosSemEstoqueCatalogoOnline;
    c.avisoEscassezCatalogoOnlineHabilitado = dto.avisoEscassezCatalogoOnlineHabilitado;
    c.qtdEstoqueAvisoEscassezCatalogoOnline = dto.qtdEstoqueAvisoEscassezCatalogoOnline;
    c.controleEstoqueMenuDigitalHabilitado = dto.controleEstoqueMenuDigitalHabilitado;
    c.ocultarProdutosSemEstoqueMenuDigital = dto.ocultarProdutosSemEstoqueMenuDigital;
    c.ultimoIdPedidoImportado = dto.ultimoIdPedidoImportado;
    c.idDispositivoPolling = dto.idDispositivoPolling;
    c.avisoSonoro = dto.avisoSonoro;
    c.avisoSonoroContinuo = dto.avisoSonoroContinuo;
    c.notificacaoHabilitada = dto.notificacaoHabilitada;
    c.pedidosMenuDigitalHabilitado = dto.pedidosMenuDigitalHabilitado;
    c.opcoesEntrega = dto.opcoesEntrega;
    c.formasPagamentoEntregaRetirada = dto.formasPagamentoEntregaRetirada;
    c.urlFacebook = dto.urlFacebook;
    c.urlInstagram = dto.urlInstagram;
    return std::make_shared<ConfiguracaoCatalogoStore>(std::move(c));
}

}  // namespace ConfiguracaoCatalogoFactory
