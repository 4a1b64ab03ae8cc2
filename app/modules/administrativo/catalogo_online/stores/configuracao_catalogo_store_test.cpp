/*
 * Checks the settings store mostly through its factory: records are built by two small helpers,
 * turned into stores, and then read back through the getters, the summary, toDto and toString. The
 * cases cover defaults, change signals, the wording of the opening days, the round trip of periods
 * and colours, the independence of clones and the debug text. Tables of cases are used where one
 * rule has many outcomes.
 */
#include "app/modules/administrativo/catalogo_online/stores/configuracao_catalogo_store.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "app/modules/administrativo/catalogo_online/factories/configuracao_catalogo_factory.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace configuracao_catalogo_store_test {

using Dia = EnumDiaAtendimento;

// Builds a live period lasting four and a half hours: hour 8 gives 08:00 to 12:30 at offset
// -03:00. Keep hora at 19 or below so that the end stays within the day.
CatalogoHorarioAtendimentoDto periodo(const QString& id, std::optional<Dia> dia, int hora) {
    CatalogoHorarioAtendimentoDto h;
    // Only the id is given; deletion tests set dataHoraDeletado afterwards.
    h.base = BaseDtoFields{id, {}, {}, {}};
    h.idConfiguracaoCatalogo = QStringLiteral("cfg-1");
    h.diaDaSemana = dia;
    h.inicio = TimeOfDayWithTimeZone{hora, 0, -3};
    h.fim = TimeOfDayWithTimeZone{hora + 4, 30, -3};
    return h;
}

// Fills only the base, the colours and the periods, so a test that needs another setting assigns
// it to the result.
ConfiguracaoCatalogoDto registro(QList<CatalogoHorarioAtendimentoDto> horarios) {
    ConfiguracaoCatalogoDto dto;
    dto.base = BaseDtoFields{QStringLiteral("cfg-1"), QDateTime(QDate(2026, 1, 1), QTime(8, 0)), {}, {}};
    // One colour is in lower case and one in upper case, so that reading both and writing lower
    // case are covered by the same record.
    dto.corPrimariaLightMode = QStringLiteral("ffff5252");
    dto.corPrimariaDarkMode = QStringLiteral("FF000000");
    dto.horarios = std::move(horarios);
    return dto;
}

TEST(ConfiguracaoCatalogoStoreTest, ANewStoreHoldsTheDefaults) {
    const std::shared_ptr<ConfiguracaoCatalogoStore> s = ConfiguracaoCatalogoFactory::newStore();
    EXPECT_EQ(s->qtdHorarios(), 0);
    EXPECT_EQ(s->horarioAtendimentoDisplay(), std::nullopt);
    EXPECT_EQ(s->corPrimariaLightMode(), QColor(255, 82, 82));
    EXPECT_EQ(s->corPrimariaLightMode().alpha(), 255);
    EXPECT_EQ(s->opcoesEntrega(), (QList{EnumOpcaoEntrega::entrega, EnumOpcaoEntrega::retirada, EnumOpcaoEntrega::consumirNoLocal}));
    EXPECT_EQ(s->formasPagamentoEntregaRetirada(),
              (QList{EnumCatalogoFormaPagamento::dinheiro, EnumCatalogoFormaPagamento::cartao}));
    EXPECT_FALSE(s->catalogoHabilitado() || s->menuDigitalHabilitado());
    EXPECT_EQ(s->idDispositivoPolling(), QStringLiteral("00000000-0000-0000-0000-000000000000"));
    EXPECT_FALSE(s->base.dataHoraCriado.isValid());
    // Each new store gets an id of its own.
    EXPECT_NE(ConfiguracaoCatalogoFactory::newStore()->base.id, s->base.id);
    // The default colour is opaque, so its alpha supplies the leading "ff".
    EXPECT_EQ(s->toDto().corPrimariaLightMode, QStringLiteral("ffff5252"));
}

TEST(ConfiguracaoCatalogoStoreTest, ActionsKeepTheirRules) {
    const std::shared_ptr<ConfiguracaoCatalogoStore> s = ConfiguracaoCatalogoFactory::newStore();
    // Created after the store is built, so only the writes below are counted.
    QSignalSpy mudancas(s.get(), &ConfiguracaoCatalogoStore::changed);
    EXPECT_EQ(s->setSubdominio(QStringLiteral("MinhaLoja")), QStringLiteral("minhaloja"));
    EXPECT_TRUE(s->setSubdominio(QString()).isNull());
    s->setAvisoSonoro(true);
    // The flag was just set to true, so this shows that none really writes false and does not
    // merely keep the old value.
    EXPECT_FALSE(s->setAvisoSonoro(std::nullopt));
    // Already false, so this write must send no signal.
    EXPECT_FALSE(s->setLoginHabilitado(std::nullopt));
    // The option is in the default list, so switching it on again changes nothing. The next call
    // removes it, the one with none finds nothing to remove, and the last one adds it back.
    s->changeOpcaoEntrega(EnumOpcaoEntrega::entrega, true);
    s->changeOpcaoEntrega(EnumOpcaoEntrega::entrega, false);
    s->changeOpcaoEntrega(EnumOpcaoEntrega::entrega, std::nullopt);
    s->changeOpcaoEntrega(EnumOpcaoEntrega::entrega, true);
    // The option returns at the end and not in its former first place.
    EXPECT_EQ(s->opcoesEntrega(), (QList{EnumOpcaoEntrega::retirada, EnumOpcaoEntrega::consumirNoLocal, EnumOpcaoEntrega::entrega}));
    // Six of the nine writes change something: the subdomain twice, the sound warning twice, and
    // the delivery option's removal and return.
    EXPECT_EQ(mudancas.count(), 6) << "unchanged writes notify nobody";
}

// The one-line summary of the days with live opening periods.
TEST(ConfiguracaoCatalogoStoreTest, TheOpeningDaysSummary) {
    // Serves both as the full-week case and as the list from which each case's remaining days are
    // taken.
    const QList<Dia> todos{Dia::domingo, Dia::segundaFeira, Dia::tercaFeira, Dia::quartaFeira,
                           Dia::quintaFeira, Dia::sextaFeira, Dia::sabado};
    // Each wording has a case, along with its near misses. Monday with Wednesday shows the pair
    // keeping the label's own capitals, and Sunday, Monday and Saturday show that a run across the
    // week's end is listed day by day.
    const struct {
        QList<Dia> dias;
        std::optional<QString> texto;
    } casos[] = {
        {todos, "Todos os dias"},
        {{Dia::quartaFeira}, "Somente quarta-feira"},
        {{Dia::domingo, Dia::sabado}, "Somente final de semana"},
        {{Dia::segundaFeira, Dia::quartaFeira}, "Segunda-Feira e quarta-feira"},
        {{Dia::segundaFeira, Dia::tercaFeira, Dia::quartaFeira, Dia::quintaFeira, Dia::sextaFeira},
         "De segunda-feira a sexta-feira"},
        {{Dia::tercaFeira, Dia::quartaFeira, Dia::quintaFeira, Dia::sabado}, "Terça-feira, quarta-feira, quinta-feira, sábado"},
        {{Dia::domingo, Dia::segundaFeira, Dia::sabado}, "Domingo, segunda-feira, sábado"},
        {{}, std::nullopt},
    };
    for (const auto& caso : casos) {
        QList<CatalogoHorarioAtendimentoDto> horarios;
        // The day's number goes into the id, so that no two periods of a case share one.
        for (const Dia d : caso.dias) horarios << periodo(QStringLiteral("h-%1").arg(int(d)), d, 8);
        // A day whose only period is deleted has no hours.
        for (const Dia d : todos)
            if (!caso.dias.contains(d)) {
                // The empty case thus has seven deleted periods, not an empty week, and must still
                // give no summary.
                CatalogoHorarioAtendimentoDto apagado = periodo(QStringLiteral("x-%1").arg(int(d)), d, 9);
                apagado.base->dataHoraDeletado = QDateTime(QDate(2026, 1, 1), QTime(9, 0));
                horarios << apagado;
            }
        // The comparison covers the optional itself, so a missing summary is told apart from an
        // empty text.
        EXPECT_EQ(ConfiguracaoCatalogoFactory::fromDto(registro(horarios))->horarioAtendimentoDisplay(), caso.texto)
            << caso.texto.value_or("none").toStdString();
    }
}

// A record's periods go to their weekdays in order, deleted ones kept and written back; one
// without a weekday is dropped.
TEST(ConfiguracaoCatalogoStoreTest, ARecordsPeriodsRoundTripThroughTheStore) {
    // Shares Monday with a live period, so it must be kept in the list without hiding the day from
    // the summary.
    CatalogoHorarioAtendimentoDto apagado = periodo("seg-2", Dia::segundaFeira, 18);
    apagado.base->dataHoraDeletado = QDateTime(QDate(2026, 1, 1), QTime(9, 0));
    // Monday comes before Sunday in the record on purpose: the store has to sort the periods by
    // weekday while keeping the order within a day.
    const std::shared_ptr<ConfiguracaoCatalogoStore> s = ConfiguracaoCatalogoFactory::fromDto(
        registro({periodo("seg-1", Dia::segundaFeira, 8), periodo("dom-1", Dia::domingo, 10), apagado,
                  periodo("sem-dia", std::nullopt, 7)}));
    ASSERT_EQ(s->domingo().size(), 1);
    ASSERT_EQ(s->segunda().size(), 2);
    EXPECT_EQ(s->segunda()[1]->base.id, "seg-2");
    // Sunday's list is read first, although its period was second in the record.
    EXPECT_EQ(s->horarios().first()->base.id, "dom-1");
    // The live seg-1 is enough for Monday to count; the deleted seg-2 beside it changes nothing.
    EXPECT_EQ(s->horarioAtendimentoDisplay(), QStringLiteral("Domingo e segunda-feira"));

    const ConfiguracaoCatalogoDto volta = s->toDto();
    // Four periods went in and three come out, in the order dom-1, seg-1, seg-2. The indexes below
    // follow from this: 1 is seg-1, starting at 08:00, and 2 is the deleted seg-2.
    ASSERT_EQ(volta.horarios->size(), 3);
    EXPECT_TRUE(volta.horarios->at(2).base->dataHoraDeletado.isValid());
    EXPECT_EQ(volta.horarios->at(1).inicio, (TimeOfDayWithTimeZone{8, 0, -3}));
    EXPECT_EQ(volta.base->id, "cfg-1");
    EXPECT_EQ(volta.corPrimariaLightMode, "ffff5252");
    // The record had "FF000000"; writing always uses lower case.
    EXPECT_EQ(volta.corPrimariaDarkMode, "ff000000");
    EXPECT_TRUE(volta.ultimoIdPedidoMigracao.isNull());
}

TEST(ConfiguracaoCatalogoStoreTest, ColoursReadAsArgbDigits) {
    // A case without a colour is one that must be refused. Short texts are read as a plain
    // hexadecimal number, so "5252" has zero alpha and red with 0x52 in green and blue. "0a112233"
    // comes back as "a112233", which is the same number without its leading zero.
    const struct {
        QString texto;
        std::optional<QRgb> cor;
        QString escrita;
    } casos[] = {
        {"ffff5252", qRgba(255, 82, 82, 255), "ffff5252"},
        {"FF000000", qRgba(0, 0, 0, 255), "ff000000"},
        {"5252", qRgba(0, 0x52, 0x52, 0), "5252"},
        {"0a112233", qRgba(0x11, 0x22, 0x33, 0x0a), "a112233"},
        {"", std::nullopt, {}},
        {"zz", std::nullopt, {}},
    };
    for (const auto& caso : casos) {
        ConfiguracaoCatalogoDto dto = registro({});
        dto.corPrimariaLightMode = caso.texto;
        if (!caso.cor) {
            // An empty text is refused just like one with wrong digits; neither falls back to the
            // default colour.
            EXPECT_THROW(ConfiguracaoCatalogoFactory::fromDto(dto), FormatException) << caso.texto.toStdString();
            continue;
        }
        const std::shared_ptr<ConfiguracaoCatalogoStore> s = ConfiguracaoCatalogoFactory::fromDto(dto);
        EXPECT_EQ(s->corPrimariaLightMode().rgba(), *caso.cor) << caso.texto.toStdString();
        EXPECT_EQ(s->toDto().corPrimariaLightMode, caso.escrita) << caso.texto.toStdString();
    }
}

// A clone is independent: editing or deleting its periods leaves the source as it was.
TEST(ConfiguracaoCatalogoStoreTest, AClonesEditsNeverReachItsSource) {
    ManualClock relogio;
    const std::shared_ptr<ConfiguracaoCatalogoStore> fonte =
        ConfiguracaoCatalogoFactory::fromDto(registro({periodo("qua-1", Dia::quartaFeira, 8)}));
    const std::shared_ptr<ConfiguracaoCatalogoStore> copia = fonte->clone();
    EXPECT_EQ(copia->base.id, fonte->base.id);
    // Changes the time on the copy's period object; had the clone shared its pointers, the source
    // would start at 11:00 too.
    copia->quarta().first()->setInicio(TimeOfDayWithTimeZone{11, 0, -3});
    copia->alterarDia(Dia::sextaFeira, [](HorariosDoDia& lista) {
        lista << ConfiguracaoCatalogoHoraAtendimentoStoreFactory::fromDto(periodo("sex-1", Dia::sextaFeira, 9));
    });
    // Marks both the cloned Wednesday period and the Friday one just added.
    copia->deletarHorarios();
    // Deleted periods still count and are still written to the record; only the summary leaves
    // them out.
    EXPECT_EQ(copia->qtdHorarios(), 2);
    EXPECT_EQ(copia->horarioAtendimentoDisplay(), std::nullopt);
    EXPECT_EQ(copia->toDto().horarios->size(), 2);
    // The source must keep all three things the copy changed: the start time, the live state and
    // the summary.
    EXPECT_EQ(fonte->quarta().first()->inicio(), (TimeOfDayWithTimeZone{8, 0, -3}));
    EXPECT_FALSE(fonte->quarta().first()->base.isDeleted());
    EXPECT_EQ(fonte->horarioAtendimentoDisplay(), QStringLiteral("Somente quarta-feira"));

    const std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore> h = fonte->quarta().first();
    EXPECT_EQ(h->clone()->base.id, h->base.id);
    // A fresh base is what makes this a new period; the times are carried over and the weekday is
    // replaced.
    const std::shared_ptr<ConfiguracaoCatalogoHoraAtendimentoStore> outro = h->copyWith(BaseStoreFields(), Dia::sabado);
    EXPECT_NE(outro->base.id, h->base.id);
    EXPECT_EQ(outro->inicio(), h->inicio());
    EXPECT_EQ(outro->diaDaSemana, Dia::sabado);
}

TEST(ConfiguracaoCatalogoStoreTest, TheDebugTextListsTheFieldsThenTheComputedValues) {
    ConfiguracaoCatalogoDto dto = registro({periodo("qua-1", Dia::quartaFeira, 8)});
    dto.habilitado = true;
    // A run of one letter that would be easy to find in the text if the bytes were printed.
    dto.capa = QByteArray(2048, 'c');
    dto.subdominio = QStringLiteral("minhaloja");
    // Not in the default order, to show that the text follows the list as stored.
    dto.opcoesEntrega = {EnumOpcaoEntrega::consumirNoLocal, EnumOpcaoEntrega::retirada};
    dto.formasPagamentoEntregaRetirada = {EnumCatalogoFormaPagamento::pix};
    const QString texto = ConfiguracaoCatalogoFactory::fromDto(dto)->toString();

    // Every line in declaration order, fields first, then the computed values.
    const QStringList linhas{
        "logo: null,\n", "capa: 2048 bytes,\n", "corPrimariaLightMode: #ffff5252,\n", "domingo: [],\n",
        "quarta: [{inicio: 08:00-03:00,\nfim: 12:30-03:00}],\n", "sabado: [],\n", "subdominio: minhaloja,\n",
        "ultimoIdPedidoImportado: 0,\n", "opcoesEntrega: [EnumOpcaoEntrega.consumirNoLocal, EnumOpcaoEntrega.retirada],\n",
        "formasPagamentoEntregaRetirada: [EnumCatalogoFormaPagamento.pix],\n", "urlInstagram: null,\n", "dias: [",
        "qtdHorarios: 1,\n", "catalogoHabilitado: true,\n", "menuDigitalHabilitado: false,\n",
        "horarioAtendimentoDisplay: Somente quarta-feira"};
    // Starts below zero because the first line is found at position 0 and must still count as
    // later.
    qsizetype depois = -1;
    for (const QString& linha : linhas) {
        // A missing line gives -1, which is never above depois, so the same check catches both a
        // missing and a misplaced line.
        const qsizetype em = texto.indexOf(linha);
        EXPECT_GT(em, depois) << linha.toStdString() << " in\n" << texto.toStdString();
        // Keeps the furthest position reached, so one missing line does not lower the bar for
        // those after it.
        depois = std::max(depois, em);
    }
    // The last line has no comma or line break after it, since the separator stands only between
    // lines.
    EXPECT_TRUE(texto.endsWith(QStringLiteral("horarioAtendimentoDisplay: Somente quarta-feira")));
    EXPECT_EQ(texto.count(QStringLiteral("catalogoHabilitado")), 1) << "the private switches are no line of their own";
    EXPECT_FALSE(texto.contains(QStringLiteral("cccc"))) << "an image shows its size, never its bytes";
}

}  // namespace configuracao_catalogo_store_test
