/*
 * Holds the catalogue settings in memory and turns them into a record, a copy, a one-line summary
 * of the opening days or a debug text. The scalar settings live in c_, while the base fields and
 * the seven weekday lists are taken out of it on construction and live in base and dias_. Whatever
 * needs the current state must therefore read those two members and not their counterparts in c_.
 * Edits to c_ go through set, which signals only real changes; the weekday lists are changed
 * through alterarDia, which signals by itself.
 */
#include "app/modules/administrativo/catalogo_online/stores/configuracao_catalogo_store.h"

#include "app/shared/time/clock.h"

namespace configuracao_catalogo_store {
namespace {

// Numbers must not be passed to texto: an int or double converts to bool and would print as "true"
// or "false". That is why toString uses QString::number for them.
QString texto(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
// Only a null string reads "null"; an empty one prints nothing after its name.
QString texto(const QString& v) { return v.isNull() ? QStringLiteral("null") : v; }
// A null image reads "null", while an empty image that is not null reads "0 bytes".
QString texto(const QByteArray& imagem) {
    return imagem.isNull() ? QStringLiteral("null") : QString::number(imagem.size()) + QStringLiteral(" bytes");
}
// The same digits as toDto writes, with a "#" in front; leading zeros are dropped here too.
QString texto(const QColor& cor) { return QStringLiteral("#") + QString::number(cor.rgba(), 16); }
// Deleted periods are listed like the others, with nothing to mark them.
QString texto(const HorariosDoDia& dia) {
    QStringList periodos;
    for (const auto& h : dia) periodos << QStringLiteral("{") + h->toString() + QStringLiteral("}");
    return QStringLiteral("[") + periodos.join(QStringLiteral(", ")) + QStringLiteral("]");
}
// The caller passes the naming function because each enumeration has its own helper. The second
// parameter also keeps this template apart from the one-argument overload for a day's periods.
template <typename E, typename Nome>
QString texto(const QList<E>& valores, Nome nome) {
    QStringList nomes;
    for (const E v : valores) nomes << nome(v);
    return QStringLiteral("[") + nomes.join(QStringLiteral(", ")) + QStringLiteral("]");
}

}  // namespace
}  // namespace configuracao_catalogo_store

// An absent base gives a fresh BaseStoreFields, and so a new id.
ConfiguracaoCatalogoStore::ConfiguracaoCatalogoStore(Campos campos) : c_(std::move(campos)) {
    base = c_.base ? *c_.base : BaseStoreFields();
    // An absent weekday list leaves the empty list already in dias_.
    for (size_t i = 0; i < dias_.size(); ++i)
        if (c_.dias[i]) dias_[i] = std::move(*c_.dias[i]);
    // Clears the moved-from lists, so that dias_ is the only holder of the periods and no stale
    // list remains in c_.
    c_.dias = {};
}

// The enumeration's value must run from 1 for Sunday to 7 for Saturday, as std::array's operator[]
// checks no bounds: Wednesday, 4, reads index 3.
const HorariosDoDia& ConfiguracaoCatalogoStore::dia(EnumDiaAtendimento d) const {
    return dias_[size_t(EnumDiaAtendimentoHelper::value(d) - 1)];
}

// The returned list is new but its pointers are shared with dias_, so editing a period through it
// edits the store's own period.
HorariosDoDia ConfiguracaoCatalogoStore::horarios() const {
    HorariosDoDia todos;
    for (const HorariosDoDia& d : dias_) todos << d;
    return todos;
}

// Works in two passes: first it gathers the live periods of each day and the indexes of the days
// that have any, then it picks the first wording that fits. The order of the tests matters, since
// the special cases also meet the general ones after them.
std::optional<QString> ConfiguracaoCatalogoStore::horarioAtendimentoDisplay() const {
    std::array<HorariosDoDia, 7> vivos;
    QList<int> comHorario;
    for (int i = 0; i < 7; ++i) {
        for (const auto& h : dias_[size_t(i)])
            if (!h->base.isDeleted()) vivos[size_t(i)] << h;
        // Indexes are added in rising order, Sunday as 0, and the comparisons with first and last
        // below rely on that.
        if (!vivos[size_t(i)].isEmpty()) comHorario << i;
    }
    // Takes the name from the period's own weekday and not from the list's index; a period without
    // a weekday gives an empty name. The index must be one in comHorario, or first and last would
    // be called on an empty list.
    const auto nome = [&vivos](int i, bool ultimo) {
        const auto& entrada = ultimo ? vivos[size_t(i)].last() : vivos[size_t(i)].first();
        return entrada->diaDaSemana ? EnumDiaAtendimentoHelper::label(*entrada->diaDaSemana) : QString();
    };
    if (comHorario.isEmpty()) return std::nullopt;
    if (comHorario.size() == 7) return QStringLiteral("Todos os dias");
    if (comHorario.size() == 1) return QStringLiteral("Somente ") + nome(comHorario.first(), false).toLower();
    // Must come before the general pair, which would otherwise name Sunday and Saturday one by
    // one.
    if (comHorario == QList<int>{0, 6}) return QStringLiteral("Somente final de semana");
    // Two neighbouring days also end here, so Sunday and Monday read "Domingo e segunda-feira" and
    // not as a range. The first label keeps its own capitals.
    if (comHorario.size() == 2)
        return nome(comHorario.first(), false) + QStringLiteral(" e ") + nome(comHorario.last(), true).toLower();
    // The days are unbroken when their span equals their count. Monday to Friday gives 5 - 1 + 1 =
    // 5, a range; Tuesday, Wednesday, Thursday and Saturday give 6 - 2 + 1 = 5 against 4 days, so
    // they are listed. A run does not wrap round the week's end: Sunday, Monday and Saturday give
    // 7 against 3.
    if (comHorario.last() - comHorario.first() + 1 == comHorario.size())
        return QStringLiteral("De ") + nome(comHorario.first(), false).toLower() + QStringLiteral(" a ") +
               nome(comHorario.last(), true).toLower();
    QStringList nomes;
    for (const int i : comHorario) nomes << nome(i, false).toLower();
    QString texto = nomes.join(QStringLiteral(", "));
    // All names were put in lower case for the list, so only the sentence's first letter is raised
    // again.
    if (!texto.isEmpty()) texto[0] = texto[0].toUpper();
    return texto;
}

void ConfiguracaoCatalogoStore::changeOpcaoEntrega(EnumOpcaoEntrega opcao, std::optional<bool> habilitar) {
    // The edit is made on a copy so that set can compare it with the current list and stay silent
    // when they are equal. An option switched off and on again moves to the end.
    QList<EnumOpcaoEntrega> opcoes = c_.opcoesEntrega;
    if (habilitar.value_or(false)) {
        if (!opcoes.contains(opcao)) opcoes << opcao;
    } else {
        opcoes.removeAll(opcao);
    }
    set(c_.opcoesEntrega, std::move(opcoes));
}

void ConfiguracaoCatalogoStore::alterarDia(EnumDiaAtendimento d, const std::function<void(HorariosDoDia&)>& edicao) {
    action([&] {
        edicao(dias_[size_t(EnumDiaAtendimentoHelper::value(d) - 1)]);
        // The edit reaches dias_ without passing through set, so the change has to be announced by
        // hand. It is announced even when edicao left the list as it was, but not if edicao
        // throws.
        notify();
    });
}

void ConfiguracaoCatalogoStore::deletarHorarios() {
    // Read once, so that all the periods carry the same deletion time.
    const QDateTime agora = Clock::current().now();
    // Monday to Saturday, then Sunday.
    for (const size_t i : {1, 2, 3, 4, 5, 6, 0})
        for (const auto& h : dias_[i]) h->base.dataHoraDeletado = agora;
}

std::shared_ptr<ConfiguracaoCatalogoStore> ConfiguracaoCatalogoStore::clone() const {
    // This copy has the scalar settings, but its base is the one given at construction and its
    // weekday lists are empty; both are replaced below from the live members.
    Campos copia = c_;
    copia.base = base.clone();
    for (size_t i = 0; i < dias_.size(); ++i) {
        HorariosDoDia lista;
        // Copying the pointers instead would let an edit of the copy's periods change this
        // store's.
        for (const auto& h : dias_[i]) lista << h->clone();
        copia.dias[i] = std::move(lista);
    }
    return std::make_shared<ConfiguracaoCatalogoStore>(std::move(copia));
}

ConfiguracaoCatalogoDto ConfiguracaoCatalogoStore::toDto() const {
    // rgba() is a 32-bit number with alpha in the top byte, so the default QColor(255, 82, 82)
    // gives "ffff5252". An alpha of 0x0a loses its leading zero and gives seven digits, such as
    // "a112233".
    const auto hex = [](const QColor& cor) { return QString::number(cor.rgba(), 16); };
    ConfiguracaoCatalogoDto dto;
    dto.base = base.toBaseDtoFields();
    dto.habilitado = c_.catalogoOnlineHabilitado;
    dto.menuDigitalHabilitado = c_.menuDigitalHabilitado;
    dto.logo = c_.logo;
    dto.capa = c_.capa;
    dto.darkModeHabilitado = c_.darkModeHabilitado;
    dto.corPrimariaLightMode = hex(c_.corPrimariaLightMode);
    dto.corPrimariaDarkMode = hex(c_.corPrimariaDarkMode);
    dto.areasAtendidas = c_.areasAtendidas;
    dto.subdominio = c_.subdominio;
    // Filled apart and then assigned, so the record holds a list even when the week has no
    // periods.
    QList<CatalogoHorarioAtendimentoDto> horariosDto;
    for (const auto& h : horarios()) horariosDto << h->toDto();
    dto.horarios = std::move(horariosDto);
    dto.mostrarTaxasDelivery = c_.mostrarTaxasDelivery;
    dto.bloquearPedidosForaDoHorario = c_.bloquearPedidosForaDoHorario;
    dto.loginHabilitado = c_.loginHabilitado;
    // Written as a null string whatever the loaded record held, because the store keeps no such
    // value.
    dto.ultimoIdPedidoMigracao = QString();
    dto.ultimoIdPedidoImportado = c_.ultimoIdPedidoImportado;
    dto.idDispositivoPolling = c_.idDispositivoPolling;
    dto.avisoSonoro = c_.avisoSonoro;
    dto.avisoSonoroContinuo = c_.avisoSonoroContinuo;
    dto.notificacaoHabilitada = c_.notificacaoHabilitada;
    dto.pedidosMenuDigitalHabilitado = c_.pedidosMenuDigitalHabilitado;
    dto.opcoesEntrega = c_.opcoesEntrega;
    dto.formasPagamentoEntregaRetirada = c_.formasPagamentoEntregaRetirada;
    dto.urlFacebook = c_.urlFacebook;
    dto.urlInstagram = c_.urlInstagram;
    dto.controleEstoqueCatalogoOnlineHabilitado = c_.controleEstoqueCatalogoOnlineHabilitado;
    dto.ocultarProdutosSemEstoqueCatalogoOnline = c_.ocultarProdutosSemEstoqueCatalogoOnline;
    dto.avisoEscassezCatalogoOnlineHabilitado = c_.avisoEscassezCatalogoOnlineHabilitado;
    dto.qtdEstoqueAvisoEscassezCatalogoOnline = c_.qtdEstoqueAvisoEscassezCatalogoOnline;
    dto.controleEstoqueMenuDigitalHabilitado = c_.controleEstoqueMenuDigitalHabilitado;
    dto.ocultarProdutosSemEstoqueMenuDigital = c_.ocultarProdutosSemEstoqueMenuDigital;
    return dto;
}

// A period shows up three times: on its weekday's line, inside "dias" and inside "horarios".
QString ConfiguracaoCatalogoStore::toString() const {
    using configuracao_catalogo_store::texto;
    QStringList dias;
    for (const HorariosDoDia& d : dias_) dias << texto(d);
    const std::optional<QString> resumo = horarioAtendimentoDisplay();
    const QStringList linhas{
        QStringLiteral("logo: ") + texto(c_.logo),
        QStringLiteral("capa: ") + texto(c_.capa),
        QStringLiteral("darkModeHabilitado: ") + texto(c_.darkModeHabilitado),
        QStringLiteral("corPrimariaLightMode: ") + texto(c_.corPrimariaLightMode),
        QStringLiteral("corPrimariaDarkMode: ") + texto(c_.corPrimariaDarkMode),
        QStringLiteral("areasAtendidas: ") + texto(c_.areasAtendidas),
        QStringLiteral("domingo: ") + texto(dias_[0]),
        QStringLiteral("segunda: ") + texto(dias_[1]),
        QStringLiteral("terca: ") + texto(dias_[2]),
        QStringLiteral("quarta: ") + texto(dias_[3]),
        QStringLiteral("quinta: ") + texto(dias_[4]),
        QStringLiteral("sexta: ") + texto(dias_[5]),
        QStringLiteral("sabado: ") + texto(dias_[6]),
        QStringLiteral("subdominio: ") + texto(c_.subdominio),
        QStringLiteral("mostrarTaxasDelivery: ") + texto(c_.mostrarTaxasDelivery),
        QStringLiteral("bloquearPedidosForaDoHorario: ") + texto(c_.bloquearPedidosForaDoHorario),
        QStringLiteral("loginHabilitado: ") + texto(c_.loginHabilitado),
        QStringLiteral("controleEstoqueCatalogoOnlineHabilitado: ") + texto(c_.controleEstoqueCatalogoOnlineHabilitado),
        QStringLiteral("ocultarProdutosSemEstoqueCatalogoOnline: ") + texto(c_.ocultarProdutosSemEstoqueCatalogoOnline),
        QStringLiteral("avisoEscassezCatalogoOnlineHabilitado: ") + texto(c_.avisoEscassezCatalogoOnlineHabilitado),
        QStringLiteral("qtdEstoqueAvisoEscassezCatalogoOnline: ") + QString::number(c_.qtdEstoqueAvisoEscassezCatalogoOnline),
        QStringLiteral("controleEstoqueMenuDigitalHabilitado: ") + texto(c_.controleEstoqueMenuDigitalHabilitado),
        QStringLiteral("ocultarProdutosSemEstoqueMenuDigital: ") + texto(c_.ocultarProdutosSemEstoqueMenuDigital),
        QStringLiteral("ultimoIdPedidoImportado: ") + QString::number(c_.ultimoIdPedidoImportado),
        QStringLiteral("idDispositivoPolling: ") + texto(c_.idDispositivoPolling),
        QStringLiteral("avisoSonoro: ") + texto(c_.avisoSonoro),
        QStringLiteral("avisoSonoroContinuo: ") + texto(c_.avisoSonoroContinuo),
        QStringLiteral("notificacaoHabilitada: ") + texto(c_.notificacaoHabilitada),
        QStringLiteral("pedidosMenuDigitalHabilitado: ") + texto(c_.pedidosMenuDigitalHabilitado),
        QStringLiteral("opcoesEntrega: ") + texto(c_.opcoesEntrega, EnumOpcaoEntregaHelper::toString),
        QStringLiteral("formasPagamentoEntregaRetirada: ") +
            texto(c_.formasPagamentoEntregaRetirada, EnumCatalogoFormaPagamentoExtension::toString),
        QStringLiteral("urlFacebook: ") + texto(c_.urlFacebook),
        QStringLiteral("urlInstagram: ") + texto(c_.urlInstagram),
        QStringLiteral("dias: [") + dias.join(QStringLiteral(", ")) + QStringLiteral("]"),
        QStringLiteral("horarios: ") + texto(horarios()),
        QStringLiteral("qtdHorarios: ") + QString::number(qtdHorarios()),
        QStringLiteral("catalogoHabilitado: ") + texto(catalogoHabilitado()),
        QStringLiteral("menuDigitalHabilitado: ") + texto(menuDigitalHabilitado()),
        QStringLiteral("horarioAtendimentoDisplay: ") + (resumo ? *resumo : QStringLiteral("null")),
    };
    return linhas.join(QStringLiteral(",\n"));
}
