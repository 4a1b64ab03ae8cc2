/*
 * Tests the filter controllers directly, then the widgets as an operator would use them, with
 * clicks, typing and dialogs. A manual clock holds the date at kHoje, so preset ranges and their
 * codes have fixed expected values. The widget tests share a fixture that owns the controllers and
 * counts the panel's callbacks. Handlers for dialogs and menus are registered before the call that
 * opens them, because that call is awaited until the dialog or menu has been answered.
 */
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QComboBox>
#include <QLineEdit>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/buttons/button_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/filtros/filtro_chip.h"
#include "app/shared/components/filtros/filtro_intervalo_data_hora/filtro_intervalo_data_hora_widget.h"
#include "app/shared/components/filtros/filtro_numerico/filtro_numerico_widget.h"
#include "app/shared/components/filtros/filtro_ordenacao/filtro_ordenacao_widget.h"
#include "app/shared/components/filtros/filtro_varias_opcoes/filtro_varias_opcoes_chip_widget.h"
#include "app/shared/components/form_fields/numeric_up_down_form_field_widget.h"
#include "app/shared/components/shortcuts/shortcut_button.h"
#include "app/shared/components/filtros/filtro_opcoes_chip/filtro_opcoes_chip_widget.h"
#include "app/shared/components/filtros/filtro_periodo/filtro_periodo_widget.h"
#include "app/shared/components/filtros/filtros_widget.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "app/shared/components/popup_menu/testdata/popup_menu_fixture.h"
#include "app/shared/time/testdata/manual_clock.h"
#include "testing/flow_testing.h"

namespace filtros_test {

// 14 December 2026, a Monday in the middle of the afternoon.
const QDate kHoje(2026, 12, 14);
// Counts back in calendar days, and a negative count goes forward: em(-1, ...) is 15 December.
QDateTime em(int diasAtras, QTime hora) { return QDateTime(kHoje.addDays(-diasAtras), hora); }
const QTime kMeiaNoite(0, 0), kFimDoDia(23, 59, 59);

TEST(FiltroPeriodoControllerTest, EachPresetSetsItsRangeAndItsCodeWhateverCameBefore) {
    // The odd seconds and milliseconds would show up in a range that kept the time of day instead
    // of using midnight and 23:59:59.
    ManualClock clock{QDateTime(kHoje, QTime(15, 30, 12, 345))};
    FiltroPeriodoController periodo;
    EXPECT_FALSE(periodo.dataHoraInicial() || periodo.dataHoraFinal() || periodo.periodoSelecionado());
    const struct {
        std::function<void()> preset;
        int dias, codigo;
    } casos[] = {{[&] { periodo.setHoje(); }, 0, 0}, {[&] { periodo.set7D(); }, 7, 1},
                 {[&] { periodo.set1M(); }, 30, 2},  {[&] { periodo.set3M(); }, 90, 3},
                 {[&] { periodo.set6M(); }, 180, 4}, {[&] { periodo.set1A(); }, 360, 5}};
    // With the end on 11 December, setting a start alone would not derive a code. The first preset
    // gets its code only because it also moves the end to today.
    periodo.setDataHoraFinal(em(3, QTime(10, 0)));  // an end of another day first
    for (const auto& c : casos) {
        c.preset();
        // Subtracts seconds as the controller does. Counting calendar days here would differ by an
        // hour in a time zone whose clock changes within the period.
        EXPECT_EQ(periodo.dataHoraInicial(), em(0, kMeiaNoite).addSecs(-qint64(c.dias) * 86400)) << c.codigo;
        EXPECT_EQ(periodo.dataHoraFinal(), em(0, kFimDoDia)) << c.codigo;
        EXPECT_EQ(periodo.dataHoraFinal()->time().msec(), 0);
        EXPECT_EQ(periodo.periodoSelecionado(), c.codigo);
    }
    int avisos = 0;
    // Connected after the loop, so only the next preset is counted. The loop ended on 360 days, so
    // set7D() really changes the start and the code, yet one signal is expected.
    QObject::connect(&periodo, &ObservableStore::changed, [&] { ++avisos; });
    periodo.set7D();
    EXPECT_EQ(avisos, 1) << "a preset notifies once";
}

// What the code becomes as the operator moves one end of a range.
TEST(FiltroPeriodoControllerTest, TheCodeFollowsTheStartOnlyWhileTheRangeEndsToday) {
    // Each case starts from the 7-day preset: 7 December 00:00 to 14 December 23:59:59, code 1. An
    // expected 1 therefore means the code was kept.
    ManualClock clock{QDateTime(kHoje, QTime(15, 30))};
    struct Caso {
        const char* nome;
        std::function<void(FiltroPeriodoController&)> acao;
        std::optional<int> codigo;
    };
    const Caso casos[] = {
        {"a start 30 days back with today's end is one month",
         [](auto& p) { p.setDataHoraInicial(em(30, kMeiaNoite)); }, 2},
        {"an end of yesterday keeps the highlighted chip",
         [](auto& p) { p.setDataHoraFinal(em(1, QTime(23, 59, 59))); }, 1},
        {"an end of today at 23:59:00 counts as today's end",
         [](auto& p) { p.setDataHoraFinal(em(0, QTime(23, 59))); }, 1},
        {"an end of today at 23:58 does not, and keeps the code",
         [](auto& p) {
             p.setDataHoraFinal(em(0, QTime(23, 58)));
             // This start would be code 2 with today's end, but the stored end is 23:58, so the
             // code stays 1.
             p.setDataHoraInicial(em(30, kMeiaNoite));
         },
         1},
        {"a start one second after midnight is no preset",
         [](auto& p) { p.setDataHoraInicial(em(0, QTime(0, 0, 1))); }, 6},
        {"no start is custom even with today's end", [](auto& p) { p.setDataHoraInicial(std::nullopt); }, 6},
        {"the clear button leaves the code", [](auto& p) { p.setDataHoraInicialSemDerivar(std::nullopt); }, 1},
        {"both cleared",
         [](auto& p) {
             // The open start already makes the code 6. Clearing the end through the deriving
             // setter as well keeps it there.
             p.setDataHoraInicial(std::nullopt);
             p.setDataHoraFinal(std::nullopt);
         },
         6},
    };
    for (const Caso& c : casos) {
        FiltroPeriodoController periodo;
        // A new controller for each case, so no range or code carries over from the one before.
        periodo.set7D();
        c.acao(periodo);
        EXPECT_EQ(periodo.periodoSelecionado(), c.codigo) << c.nome;
    }
}

TEST(FiltroPeriodoControllerTest, AStartASecondOrMoreAfterTheEndIsRefusedOnBothFields) {
    ManualClock clock{QDateTime(kHoje, QTime(15, 30))};
    FiltroPeriodoController periodo;
    periodo.setDataHoraInicial(em(0, QTime(10, 0)));
    // Equal ends are a valid range.
    periodo.setDataHoraFinal(em(0, QTime(10, 0)));
    EXPECT_EQ(periodo.erroInicial(), "");
    // The end is now 09:59:59.001, 999 ms before the start, which counts as zero whole seconds.
    periodo.setDataHoraFinal(em(0, QTime(10, 0)).addMSecs(-999));
    EXPECT_EQ(periodo.erroInicial(), "") << "less than a whole second";
    // Exactly one second before the start, the smallest gap that is refused.
    periodo.setDataHoraFinal(em(0, QTime(9, 59, 59)));
    EXPECT_EQ(periodo.erroInicial(), "Data inicial maior que a data final.");
    EXPECT_EQ(periodo.erroFinal(), "Data final menor que a data inicial.");
    // An inverted range still has a query end: 09:59:59 is extended to 09:59:59.999.
    EXPECT_EQ(periodo.fimDaConsulta(), QDateTime(kHoje, QTime(9, 59, 59, 999)));
    periodo.setDataHoraFinal(em(0, QTime(23, 59)));
    EXPECT_EQ(periodo.fimDaConsulta(), QDateTime(kHoje, QTime(23, 59, 59, 999))) << "the whole last minute";
    periodo.setDataHoraFinal(em(0, QTime(9, 59, 59)));
    // The code is 6 because the start was first stored with an open end. The later end of 23:59:00
    // counted as today's, but a start at 10:00 matches no preset, so it stayed 6.
    EXPECT_EQ(periodo.toString(),
              "dataHoraInicial: 2026-12-14T10:00:00.000\ndataHoraFinal: 2026-12-14T09:59:59.000\nperiodoSelecionado: 6");
}

class FiltrosWidgetTest : public DialogScreenTest {
protected:
    // Lives as long as the fixture, so presets and pickers see 14 December 15:30 for the whole
    // test.
    ManualClock clock{QDateTime(kHoje, QTime(15, 30))};
    FiltroPeriodoController periodo;
    // The values are not the positions: "Qualquer" is 1000 at index 5, and "Não enviada" is 0 at
    // index 1. The final 1000 is the value chosen at the start.
    FiltroOpcoesChipController situacao{{{"Autorizada", 1},
                                         {"Não enviada", 0},
                                         {"Denegada", 2},
                                         {"Cancelada", 3},
                                         {"Indefinida", 9},
                                         {"Qualquer", 1000}},
                                        1000};
    int aplicados = 0;
    int fechados = 0;
    // Receives 1 when the filters are applied and 2 when the panel asks to close, so a test can
    // check which came first.
    std::vector<int> ordem;

    FiltrosWidget* mostrar(FiltrosWidget::Orientation orientacao, FiltrosWidget::Options opcoes = {}) {
        QVBoxLayout* column = emptyColumn(page(), 0);
        // Replaces whatever onFechar the caller passed. The callback only records the call and
        // leaves the panel in place, so a test can go on using it.
        opcoes.onFechar = [this] {
            ++fechados;
            ordem.push_back(2);
        };
        auto* painel = new FiltrosWidget({new FiltroPeriodoWidget(&periodo), new FiltroOpcoesChipWidget(&situacao)},
                                         [this] {
                                             ++aplicados;
                                             ordem.push_back(1);
                                         },
                                         orientacao, std::move(opcoes));
        painel->setFixedWidth(340);
        column->addWidget(painel, 1, Qt::AlignRight);
        painel->show();
        return painel;
    }
};

TEST_F(FiltrosWidgetTest, AnInvertedPeriodStopsTheFiltersAndItsMessagesThenFollowEveryChange) {
    // Set before the panel exists, so the text and chip checked below come from the widget's first
    // refresh and not from a signal.
    periodo.setHoje();
    FiltrosWidget* painel = mostrar(FiltrosWidget::Orientation::landscape);
    EXPECT_FALSE(painel->closeButton()->isVisible());
    auto* periodoWidget = painel->findChild<FiltroPeriodoWidget*>();
    EXPECT_EQ(periodoWidget->campoInicial()->text(), "14/12/2026 00:00");
    EXPECT_TRUE(periodoWidget->chips()[0]->escolhido());

    // The start becomes 15 December 00:00 and the end is still 14 December 23:59:59: inverted by
    // exactly one second.
    periodo.setDataHoraInicial(em(-1, kMeiaNoite));
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    // The refused validation kept the apply callback from running.
    EXPECT_EQ(aplicados, 0);
    EXPECT_EQ(periodoWidget->campoInicial()->shownError(), "Data inicial maior que a data final.");
    EXPECT_EQ(periodoWidget->campoFinal()->shownError(), "Data final menor que a data inicial.");
    ScreenTest::saveScreenshot(QStringLiteral("filtros_periodo_invertido"));

    // No tap follows this change. The messages go away because the form has already refused once,
    // and the period widget then validates both fields at each refresh.
    periodo.setDataHoraInicial(em(2, kMeiaNoite));
    EXPECT_EQ(periodoWidget->campoInicial()->shownError(), "");
    EXPECT_EQ(periodoWidget->campoFinal()->shownError(), "");
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    EXPECT_EQ(aplicados, 1);
    // Applying does not close the panel here, as popOnAplicarFiltrosPressed was not set.
    EXPECT_EQ(fechados, 0);
}

TEST_F(FiltrosWidgetTest, AsADrawerItClosesAfterApplyingAndADisabledButtonDoesNothing) {
    FiltrosWidget* painel = mostrar(FiltrosWidget::Orientation::portrait, {.popOnAplicarFiltrosPressed = true});
    EXPECT_TRUE(painel->closeButton()->isVisible());
    // The period is open at both ends, which is not an inverted range, so the filters are applied
    // at once.
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    // The filters are applied first and the drawer closes after.
    EXPECT_EQ(ordem, (std::vector<int>{1, 2}));
    ScreenTest::click(painel->closeButton());
    // One close came from applying and one from the close button.
    EXPECT_EQ(fechados, 2);

    painel->setFiltrarButtonEnabled(false);
    EXPECT_TRUE(painel->filtrarButton()->inert());
    ScreenTest::click(ScreenTest::find(QStringLiteral("BtnFiltrosWidget")));
    // The direct call is refused like the tap, so disabling covers both ways in, and the count
    // stays at the one earlier application.
    EXPECT_FALSE(painel->aplicar());
    EXPECT_EQ(aplicados, 1);
}

TEST_F(FiltrosWidgetTest, TheChipOfTheChosenOptionIsChosenAndATapChoosesAnother) {
    FiltrosWidget* painel = mostrar(FiltrosWidget::Orientation::landscape);
    auto* chips = painel->findChild<FiltroOpcoesChipWidget*>();
    // The fixture passes no title, so this is the widget's default. It is also part of the chip
    // names clicked below, as in "Chip Custo Denegada".
    EXPECT_EQ(chips->titulo(), "Custo");
    QStringList escolhidos;
    for (FiltroChip* chip : chips->chips())
        if (chip->escolhido()) escolhidos << chip->text();
    EXPECT_EQ(escolhidos, QStringList{"Qualquer"});
    ScreenTest::click(ScreenTest::find(QStringLiteral("Chip Custo Denegada")));
    EXPECT_EQ(situacao.itemSelecionado(), 2);
    // A second tap does not let go of the option, unlike the chips of the filter with several
    // options.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Chip Custo Denegada")));
    EXPECT_EQ(situacao.itemSelecionado(), 2) << "the chosen chip stays chosen";
    EXPECT_TRUE(chips->chips()[2]->escolhido());
    EXPECT_FALSE(chips->chips()[5]->escolhido());
}

// A tap on a field opens the calendar, then the clock; a cancelled clock gives the start
// midnight and the end 23:59:59, both seen as the ends of a preset.
TEST_F(FiltrosWidgetTest, TheFieldsPickADateThenATime) {
    // Leaves the end at today 23:59:59, which the first pick below needs for its start to be
    // recognised as a preset.
    periodo.set7D();
    FiltrosWidget* painel = mostrar(FiltrosWidget::Orientation::landscape);
    auto* periodoWidget = painel->findChild<FiltroPeriodoWidget*>();
    const auto escolher = [&](bool inicial, QDate dia, std::optional<QTime> hora) {
        // Both handlers are set up before escolher() runs: the calendar opens inside the awaited
        // call, and the clock only after the calendar is accepted.
        ScreenTest::whenShown(QStringLiteral("Calendario"), [dia](QWidget* calendario) {
            static_cast<QCalendarWidget*>(calendario)->setSelectedDate(dia);
            ScreenTest::click(ScreenTest::find(QStringLiteral("btn ok data")));
        });
        ScreenTest::whenShown(QStringLiteral("HoraSelecionada"), [hora](QWidget* relogio) {
            // No time stands for cancelling the clock, which still stores the chosen date with the
            // default time of that side.
            if (hora) {
                static_cast<QTimeEdit*>(relogio)->setTime(*hora);
                ScreenTest::saveScreenshot(QStringLiteral("filtro_periodo_hora"));
                ScreenTest::click(ScreenTest::find(QStringLiteral("btn ok hora")));
            } else {
                ScreenTest::click(ScreenTest::findButton(QStringLiteral("CANCELAR")));
            }
        });
        // Returns once the whole coroutine has ended, so the range can be checked right after.
        ScreenTest::await(periodoWidget->escolher(inicial));
    };
    // 14 November at 00:00 with today's end is the 30-day preset, hence code 2 and the third chip.
    escolher(true, kHoje.addDays(-30), std::nullopt);
    EXPECT_EQ(periodo.dataHoraInicial(), em(30, kMeiaNoite));
    EXPECT_EQ(periodo.periodoSelecionado(), 2);
    EXPECT_TRUE(periodoWidget->chips()[2]->escolhido());
    EXPECT_EQ(periodoWidget->campoInicial()->text(), "14/11/2026 00:00");

    escolher(false, kHoje.addDays(-1), QTime(18, 45));
    // The clock gave 18:45, and an end is stored with 59 seconds.
    EXPECT_EQ(periodo.dataHoraFinal(), em(1, QTime(18, 45, 59)));
    // The range now ends yesterday, so the code is kept from the previous pick.
    EXPECT_EQ(periodo.periodoSelecionado(), 2);

    // The clear button empties the field and keeps the chip.
    ScreenTest::click(periodoWidget->campoFinal()->clearButton());
    EXPECT_FALSE(periodo.dataHoraFinal());
    EXPECT_EQ(periodoWidget->campoFinal()->text(), "");
    // The deriving setter would have made this 6, because the end is open.
    EXPECT_EQ(periodo.periodoSelecionado(), 2);
}

// An emptied field restricts nothing; a typed 0 is a series like any other.
TEST_F(FiltrosWidgetTest, TheNumericFilterStoresWhatIsTypedAndNothingWhenEmptied) {
    FiltroNumericoController serie;
    QVBoxLayout* column = emptyColumn(page(), 32);
    auto* filtro = new FiltroNumericoWidget(&serie, {.titulo = QStringLiteral("Série"), .maximo = 999});
    column->addWidget(filtro);
    filtro->show();
    QLineEdit* texto = filtro->campo()->lineEdit();
    EXPECT_FALSE(serie.valor());
    ScreenTest::type(texto, QStringLiteral("2"));
    EXPECT_EQ(serie.valor(), 2.0);
    texto->selectAll();
    // With the whole text selected, one Backspace empties the field.
    ScreenTest::press(texto, Qt::Key_Backspace);
    EXPECT_FALSE(serie.valor()) << "an emptied field lists every series";
    ScreenTest::type(texto, QStringLiteral("0"));
    EXPECT_EQ(serie.valor(), 0.0);
    // Set on the controller and not typed, so this checks the way back from the stored value to
    // the field.
    serie.setValor(999);
    EXPECT_EQ(texto->text(), "999");
    // 999 is the maximum given above, so there is nothing left to step up to.
    EXPECT_FALSE(filtro->campo()->increaseButton()->button()->isEnabled());
}

TEST_F(FiltrosWidgetTest, SeveralOptionsAreChosenInTheOrderTappedAndNoneMayBe) {
    // All three options start chosen, so the first tap on a chip lets go of it.
    FiltroVariasOpcoesController status{{{"Aberto", 0}, {"Finalizado", 1}, {"Cancelado", 2}}, {0, 1, 2}};
    QVBoxLayout* column = emptyColumn(page(), 32);
    auto* filtro = new FiltroVariasOpcoesChipWidget(&status, QStringLiteral("Status"));
    column->addWidget(filtro);
    filtro->show();
    ScreenTest::click(ScreenTest::find(QStringLiteral("Chip Status Aberto")));
    EXPECT_EQ(status.itensSelecionados(), (QList<int>{1, 2}));
    EXPECT_FALSE(filtro->chips()[0]->escolhido());
    ScreenTest::click(ScreenTest::find(QStringLiteral("Chip Status Aberto")));
    EXPECT_EQ(status.itensSelecionados(), (QList<int>{1, 2, 0})) << "chosen again, at the end";
    // The chosen list is 1, 2, 0 at this point, so one tap on each chip removes one value until
    // none is left.
    for (const char* chip : {"Chip Status Aberto", "Chip Status Finalizado", "Chip Status Cancelado"})
        ScreenTest::click(ScreenTest::find(QString::fromUtf8(chip)));
    EXPECT_TRUE(status.itensSelecionados().isEmpty());
    // Chosen through the controller without a tap; the chip can follow only through the changed
    // signal.
    status.setItemSelecionado(true, 2);
    EXPECT_TRUE(filtro->chips()[2]->escolhido());
}

TEST_F(FiltrosWidgetTest, TheSortStartsAToZAndItsMenuTurnsItAround) {
    // This local name hides the fixture's list of callbacks, which this test does not use.
    FiltroOrdenacaoController ordem{{{"Nome", 0}, {"Código", 1}}, 0};
    QVBoxLayout* column = emptyColumn(page(), 32);
    auto* filtro = new FiltroOrdenacaoWidget(&ordem);
    column->addWidget(filtro);
    filtro->show();
    EXPECT_TRUE(ordem.ascendente());
    EXPECT_TRUE(filtro->direcao()->text().startsWith("A-Z"));
    EXPECT_TRUE(filtro->chips()[0]->escolhido());
    ScreenTest::click(ScreenTest::find(QStringLiteral("Chip Ordenação Código")));
    EXPECT_EQ(ordem.itemSelecionado(), 1);
    // Registered before escolherDirecao() is awaited, since the menu opens during that call. The
    // second entry is the one that turns the order to Z-A.
    whenMenuOpens([](QWidget*, QList<PopupMenuEntry*> entradas) {
        ASSERT_EQ(entradas.size(), 2);
        ScreenTest::saveScreenshot(QStringLiteral("filtro_ordenacao_menu"));
        ScreenTest::click(entradas[1]);
    });
    ScreenTest::await(filtro->escolherDirecao());
    EXPECT_FALSE(ordem.ascendente());
    EXPECT_TRUE(filtro->direcao()->text().startsWith("Z-A"));
}

TEST_F(FiltrosWidgetTest, TheIntervalsKindChipsResetItsBoundsToTheKindsWholeRange) {
    // Nothing is set on the controller, so the checks before the first tap describe its defaults:
    // hours, from 0 to 23.
    FiltroIntervaloDataHoraController intervalo;
    auto* peca = new FiltroIntervaloDataHoraWidget(&intervalo);
    peca->setFixedWidth(340);
    emptyColumn(page(), 15)->addWidget(peca, 0, Qt::AlignTop | Qt::AlignRight);
    peca->show();
    const auto textos = [](QComboBox* campo) {
        QStringList t;
        for (int i = 0; i < campo->count(); ++i) t << campo->itemText(i);
        return t;
    };
    EXPECT_EQ(intervalo.tipoIntervalo(), 0);
    EXPECT_EQ(peca->inicial()->currentText(), "0 horas");
    EXPECT_EQ(peca->final()->currentText(), "23 horas");
    // The texts have no singular form: 1 is also "horas".
    EXPECT_EQ(textos(peca->inicial()).value(1), "1 horas");
    EXPECT_TRUE(peca->chips()[0]->escolhido());

    // Weekdays and hours count from 0, days and months from 1. The number of entries is final -
    // inicial + 1: 12 - 1 + 1 = 12 months, 23 - 0 + 1 = 24 hours. "Hora" comes last because it is
    // the kind at the start, so its tap is a real change back.
    const struct {
        const char* chip;
        int tipo, inicial, final;
        const char *textoInicial, *textoFinal;
        int entradas;
    } casos[] = {{"Semana", 2, 0, 6, "Domingo", "Sábado", 7},
                 {"Mês", 3, 1, 12, "Janeiro", "Dezembro", 12},
                 {"Dia", 1, 1, 31, "dia 1", "dia 31", 31},
                 {"Hora", 0, 0, 23, "0 horas", "23 horas", 24}};
    for (const auto& caso : casos) {
        ScreenTest::click(ScreenTest::find(QStringLiteral("Chip Intervalo ") + QString::fromUtf8(caso.chip)));
        EXPECT_EQ(intervalo.tipoIntervalo(), caso.tipo) << caso.chip;
        EXPECT_EQ(intervalo.intervaloInicial(), caso.inicial) << caso.chip;
        EXPECT_EQ(intervalo.intervaloFinal(), caso.final) << caso.chip;
        EXPECT_EQ(peca->inicial()->currentText(), QString::fromUtf8(caso.textoInicial)) << caso.chip;
        EXPECT_EQ(peca->final()->currentText(), QString::fromUtf8(caso.textoFinal)) << caso.chip;
        EXPECT_EQ(peca->final()->count(), caso.entradas) << caso.chip;
        if (caso.tipo == 2) ScreenTest::saveScreenshot(QStringLiteral("filtro_intervalo_semana"));
    }

    // A start after the end is kept as chosen; the chip of the kind chosen resets the range.
    ScreenTest::click(ScreenTest::find(QStringLiteral("Chip Intervalo Mês")));
    // The signal carries a list index, not a stored value. Months count from 1, so index 10 is
    // stored as 11 and index 2 as 3.
    emit peca->inicial()->activated(10);
    emit peca->final()->activated(2);
    EXPECT_EQ(intervalo.intervaloInicial(), 11);
    EXPECT_EQ(intervalo.intervaloFinal(), 3);
    // Emitting the signal does not move the combo box by itself, so this text shows that the field
    // was refreshed from the stored value.
    EXPECT_EQ(peca->inicial()->currentText(), "Novembro");
    ScreenTest::click(ScreenTest::find(QStringLiteral("Chip Intervalo Mês")));
    EXPECT_EQ(intervalo.intervaloInicial(), 1);
    EXPECT_EQ(intervalo.intervaloFinal(), 12);
    // The listed interval includes both bounds.
    EXPECT_EQ(intervalo.toString(),
              "tipoIntervalo: 3\nintervaloInicial: 1\nintervaloFinal: 12\nintervalo: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12]");

    EXPECT_EQ(intervalo.getDescricaoIntervalo(13), "") << "outside the kind's list";
    // The widget stays connected to the controller, so a kind without a list also empties its
    // combo box, as the count below checks.
    intervalo.setTipoIntervalo(7);
    EXPECT_EQ(intervalo.getDescricaoIntervalo(0), "") << "an unknown kind";
    EXPECT_EQ(peca->inicial()->count(), 0);
}

}  // namespace filtros_test
