/*
 * Drives the opening hours page through its real route, dialogs and database, with the
 * closed-store question replaced by a counter and a preset answer. A test opens the page with
 * abrir, edits through the dialog helpers, then leaves by salvar or voltar. Results are read at
 * three levels: the text on the rows (linhas, semana), the periods in the open dialog (noDialogo)
 * and the stored rows (guardados). The helpers wait for dialogs and pickers to come and go, so the
 * assertions after them see a settled screen.
 */
#include "app/modules/administrativo/catalogo_online/pages/horario_atendimento/horario_atendimento_page.h"

#include <QLabel>
#include <QTimeEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "app/modules/administrativo/catalogo_online/testdata/sub_pagina_screen_test.h"

namespace horario_atendimento_page_test {

using namespace sub_pagina_screen_test;

const QString kDiaTodo = QStringLiteral("00:00 às 23:59");
// In the order of the weekday values 1 to 7. The page uses these same labels as the object names
// of its rows, so they serve both to click a row and to find its text.
const QStringList kDias{"Domingo", "Segunda-Feira", "Terça-Feira", "Quarta-Feira", "Quinta-Feira", "Sexta-Feira", "Sábado"};

class HorarioAtendimentoPageTest : public SubPaginaScreenTest {
protected:
    std::vector<ModuleRoute> paginas() override {
        return {ModuleRoute::child(QStringLiteral("/horario_atendimento"), [this](Injector& i, const RouteArgs& args) -> QWidget* {
            return new HorarioAtendimentoPage(
                std::make_shared<HorarioAtendimentoController>(i.get<ConfiguracaoCatalogoService>()), *storeDe(args),
                [this](QWidget*) -> QCoro::Task<bool> {
                    ++perguntasLojaFechada;
                    co_return confirmaLojaFechada;
                });
        })};
    }
    RouteResult abrir(const std::shared_ptr<ConfiguracaoCatalogoStore>& store) {
        return SubPaginaScreenTest::abrir(QStringLiteral("/horario_atendimento"), store, QStringLiteral("HorarioAtendimentoPage"));
    }
    // The page is looked up by name at the time of the call, so it has to be open.
    HorarioAtendimentoController& controller() {
        return ScreenTest::find<HorarioAtendimentoPage>(QStringLiteral("HorarioAtendimentoPage"))->controller();
    }
    static QString linhas(const QString& dia) {
        auto* label = ScreenTest::find<QLabel>(QStringLiteral("Horarios ") + dia);
        return label ? label->text() : QStringLiteral("<none>");
    }
    // Seven texts in the order of kDias, so one comparison with a list of seven equal strings
    // covers the whole week.
    static QStringList semana() {
        QStringList textos;
        for (const QString& dia : kDias) textos << linhas(dia);
        return textos;
    }
    // Opens the dialog of the row `dia` (the all-days one when empty).
    static void abrirDialogo(const QString& dia) {
        ScreenTest::click(ScreenTest::find(dia.isEmpty() ? QStringLiteral("Definir horário para todos os dias") : dia));
        // A failed ASSERT returns from this helper and not from the test that called it, which
        // goes on to its next line.
        ASSERT_NE(ScreenTest::shownWhen(QStringLiteral("HorarioAtendimentoDialog")), nullptr);
    }
    // Picks the opening and, when given, the closing time in the pickers that `acao` opens; no
    // closing time dismisses the second picker.
    static void escolher(QTime abre, std::optional<QTime> fecha, const std::function<void()>& acao) {
        // Makes a handler instead of acting at once, because the picker does not exist until acao
        // has run.
        const auto escolherHora = [](QTime hora) {
            return [hora](QWidget*) {
                ScreenTest::find<QTimeEdit>(QStringLiteral("HoraSelecionada"))->setTime(hora);
                ScreenTest::click(ScreenTest::find(QStringLiteral("btn ok hora")));
            };
        };
        // The handler is registered before acao, so it is ready when the first picker appears. The
        // one for the closing time is registered from inside it, after the opening time was
        // accepted. Both capture by copy because they run later than the lines that create them.
        ScreenTest::whenShown(QStringLiteral("HORÁRIO DE ABERTURA"), [=](QWidget* w) {
            escolherHora(abre)(w);
            ScreenTest::whenShown(QStringLiteral("HORÁRIO DE FECHAMENTO"), [=](QWidget* picker) {
                if (fecha) {
                    escolherHora(*fecha)(picker);
                } else {
                    DialogRoute::closeRouteOf(picker);
                }
            });
        });
        acao();
        aguardarPickers();
    }
    // Until the pickers have come and gone (settle would wait for the dialog under them too).
    static void aguardarPickers() {
        int quietos = 0;
        ASSERT_TRUE(ScreenTest::waitFor([&quietos] {
            bool ocupado = ScreenTest::find(QStringLiteral("TimePickerDialog")) != nullptr;
            for (QTimer* t : qApp->findChildren<QTimer*>(QStringLiteral("ScreenTestWatcher"), Qt::FindDirectChildrenOnly))
                ocupado = ocupado || t->isActive();
            // Between the two pickers there can be a moment with neither on screen, so one quiet
            // look is not enough and three in a row are required. Looks that find quiet, quiet,
            // busy, quiet count 1, 2, 0, 1 and the wait goes on.
            quietos = ocupado ? 0 : quietos + 1;
            return quietos >= 3;
        }));
    }
    // Waits until the error is gone, so that the next wait for an error cannot be met by the old
    // one.
    static void fecharErro() {
        ScreenTest::click(ScreenTest::find(QStringLiteral("BtnOkErrorDialog")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return erroNaTela().isEmpty(); }));
    }
    static void adicionar(QTime abre, std::optional<QTime> fecha) {
        escolher(abre, fecha, [] { ScreenTest::click(ScreenTest::find(QStringLiteral("Adicionar horário"))); });
    }
    // The periods are recognised by their object names. "Horario " has 8 characters, so "Horario
    // 08:00 às 12:00" gives "08:00 às 12:00". The order is the one in which the widgets are found.
    static QStringList noDialogo() {
        QStringList textos;
        for (QWidget* w : ScreenTest::visibleWidgets(QStringLiteral("QWidget")))
            if (w->objectName().startsWith(QStringLiteral("Horario "))) textos << w->objectName().mid(8);
        return textos;
    }
    // Waits for the dialog to disappear before settling, so that the rows are not read while it is
    // still open.
    static void confirmar() {
        ScreenTest::click(ScreenTest::find(QStringLiteral("CONFIRMAR")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("HorarioAtendimentoDialog")); }));
        ScreenTest::settle();
    }
    // Closes the dialog's route without pressing CONFIRMAR, the way that must leave the periods as
    // they were.
    static void dispensar() {
        DialogRoute::closeRouteOf(ScreenTest::find(QStringLiteral("HorarioAtendimentoDialog")));
        ASSERT_TRUE(ScreenTest::waitFor([] { return !ScreenTest::find(QStringLiteral("HorarioAtendimentoDialog")); }));
        ScreenTest::settle();
    }
    // "dia inicio-fim [deletado]" of each stored period, in the stored order.
    QStringList guardados() {
        QStringList linhas;
        // Ordered by rowid, so the list follows the order of insertion. Times are cut to hours and
        // minutes: a deleted Monday period from 08:00 to 12:00 reads "2 08:00-12:00 deletado".
        for (const SqlRow& r : db()->rawQuery(
                 "SELECT dia_da_semana, inicio, fim, data_hora_deletado FROM config_catalogo_horario_atendimento ORDER BY rowid"))
            linhas << QStringLiteral("%1 %2-%3%4")
                          .arg(r.value(QStringLiteral("dia_da_semana")).toString(), r.value(QStringLiteral("inicio")).toString().left(5),
                               r.value(QStringLiteral("fim")).toString().left(5),
                               r.value(QStringLiteral("data_hora_deletado")).isNull() ? QString() : QStringLiteral(" deletado"));
        return linhas;
    }

    // Adds up over the whole test, so a second question makes it 2.
    int perguntasLojaFechada = 0;
    // Declines by default; a test that wants the save to go through sets it first.
    bool confirmaLojaFechada = false;
};

// Never saved: every day open all day; back at once closes without asking or saving. Saved
// without periods: every day closed.
TEST_F(HorarioAtendimentoPageTest, ANewConfigurationOpensAllDayAndASavedOneWithoutPeriodsIsClosed) {
    const RouteResult nova = abrir(ConfiguracaoCatalogoFactory::newStore());
    EXPECT_EQ(semana(), QStringList(7, kDiaTodo));
    // The rows show times alone, so the weekday inside the period is checked on the store.
    EXPECT_EQ(controller().config().segunda().first()->diaDaSemana, EnumDiaAtendimento::segundaFeira);
    ScreenTest::saveScreenshotsAtEachSize(window.get(), QStringLiteral("horario_atendimento_novo"));
    // False means that leaving asked nothing: the defaults filled in on loading do not count as a
    // change.
    EXPECT_FALSE(voltar());
    ASSERT_TRUE(ScreenTest::waitFor([&] { return nova.isGiven(); }));
    // No store came back and the service still has no configuration, so the defaults stayed in the
    // page's copy.
    EXPECT_EQ(resposta(nova), nullptr);
    EXPECT_FALSE(servico->get().has_value());

    // The local variable hides the fixture's method of the same name, hence the explicit this.
    const RouteResult salva = abrir(this->salva(false));
    EXPECT_EQ(semana(), QStringList(7, QStringLiteral("Fechado")));
    EXPECT_FALSE(voltar());
    EXPECT_TRUE(ScreenTest::waitFor([&] { return salva.isGiven(); }));
}

// Monday's periods: 18:00-22:00 then 08:00-12:00 lists 08:00 first; an edit keeps its place;
// a closing time not after the opening is refused and a dismissed picker adds nothing;
// overlapping periods are accepted. The save stores them in that order.
TEST_F(HorarioAtendimentoPageTest, PeriodsAreKeptInOpeningOrderAndAClosingBeforeTheOpeningIsRefused) {
    const RouteResult fechada = abrir(salva(false));
    abrirDialogo(QStringLiteral("Segunda-Feira"));
    // Added in reverse order on purpose, so the list below can show the sorting.
    adicionar(QTime(18, 0), QTime(22, 0));
    adicionar(QTime(8, 0), QTime(12, 0));
    EXPECT_EQ(noDialogo(), (QStringList{"08:00 às 12:00", "18:00 às 22:00"}));

    // Equal times are refused as well as reversed ones: the closing has to be strictly later than
    // the opening.
    const struct {
        const char* caso;
        QTime abre;
        QTime fecha;
    } recusados[] = {{"closing before the opening", QTime(10, 0), QTime(9, 0)}, {"closing at the opening", QTime(10, 0), QTime(10, 0)}};
    for (const auto& caso : recusados) {
        SCOPED_TRACE(caso.caso);
        adicionar(caso.abre, caso.fecha);
        ASSERT_TRUE(ScreenTest::waitFor([] { return !erroNaTela().isEmpty(); }));
        EXPECT_TRUE(erroNaTela().contains(QStringLiteral("Horário de fechamento deve ser maior que o horário de abertura")));
        fecharErro();
        // Still the two periods from before, so the refused one was not added.
        EXPECT_EQ(noDialogo().size(), 2);
    }
    adicionar(QTime(7, 0), std::nullopt);
    EXPECT_EQ(noDialogo().size(), 2) << "a dismissed picker adds nothing";

    QList<QWidget*> editar;
    for (QWidget* w : ScreenTest::visibleWidgets(QStringLiteral("QToolButton")))
        if (w->objectName() == QStringLiteral("Editar horário")) editar << w;
    // Stops the test here if the buttons are not the expected two, since first() below needs a
    // non-empty list.
    ASSERT_EQ(editar.size(), 2);
    // The first button belongs to 08:00-12:00. Moved to 20:00-22:00 it stays ahead of 18:00-22:00,
    // which leaves the list out of order until the next addition.
    escolher(QTime(20, 0), QTime(22, 0), [&] { ScreenTest::click(editar.first()); });
    EXPECT_EQ(noDialogo(), (QStringList{"20:00 às 22:00", "18:00 às 22:00"})) << "an edited period keeps its place";
    // This addition sorts the list to 11:00, 18:00, 20:00. The last two periods overlap from 20:00
    // to 22:00 and are both kept.
    adicionar(QTime(11, 0), QTime(14, 0));
    ScreenTest::saveScreenshot(QStringLiteral("horario_atendimento_dialogo"));
    confirmar();
    EXPECT_EQ(linhas(QStringLiteral("Segunda-Feira")), QStringLiteral("11:00 às 14:00\n18:00 às 22:00\n20:00 às 22:00"))
        << "a period added sorts the list again";
    EXPECT_EQ(linhas(QStringLiteral("Terça-Feira")), QStringLiteral("Fechado"));

    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return fechada.isGiven(); }));
    // The leading 2 is Monday's value in the database.
    EXPECT_EQ(guardados(), (QStringList{"2 11:00-14:00", "2 18:00-22:00", "2 20:00-22:00"}));
    ASSERT_NE(resposta(fechada), nullptr);
    EXPECT_EQ(resposta(fechada)->segunda().size(), 3);
}

// A weekday's period deleted stays marked in its list, so the save deletes its row; deleted and
// then dismissed, it is still there, yet leaving asks.
TEST_F(HorarioAtendimentoPageTest, ADeletedPeriodIsSavedAsDeletedAndADismissedDialogStillCountsAsAChange) {
    const RouteResult primeira = abrir(salva(false));
    abrirDialogo(QStringLiteral("Segunda-Feira"));
    adicionar(QTime(8, 0), QTime(12, 0));
    confirmar();
    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return primeira.isGiven(); }));
    // Confirms the starting point of the second visit: one stored row, not deleted.
    ASSERT_EQ(guardados(), QStringList{"2 08:00-12:00"});

    // Opened with the store that the first save returned, so the period deleted below already has
    // a row in the database.
    const RouteResult segunda = abrir(resposta(primeira));
    abrirDialogo(QStringLiteral("Segunda-Feira"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Excluir horário")));
    EXPECT_TRUE(noDialogo().isEmpty());
    dispensar();
    EXPECT_EQ(linhas(QStringLiteral("Segunda-Feira")), QStringLiteral("08:00 às 12:00")) << "nothing reached the page";
    // Cancelling keeps the page open with its copy, which is why the dialog can be opened again
    // right after.
    EXPECT_TRUE(voltar(QStringLiteral("Btn cancelar"))) << "a dialog closed counts as a change";

    abrirDialogo(QStringLiteral("Segunda-Feira"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Excluir horário")));
    confirmar();
    EXPECT_EQ(linhas(QStringLiteral("Segunda-Feira")), QStringLiteral("Fechado"));
    EXPECT_TRUE(voltar(QStringLiteral("Btn salvar")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return segunda.isGiven(); }));
    // The row is still in the table and carries a deletion date, so the deletion is a mark and not
    // a removal.
    EXPECT_EQ(guardados(), QStringList{"2 08:00-12:00 deletado"});
}

// The all-days dialog gives each weekday one copy of its periods, each with its own id and
// weekday, every earlier period marked deleted; confirmed empty, every day is closed.
TEST_F(HorarioAtendimentoPageTest, TheAllDaysDialogGivesOneEntryPerWeekdayAndEmptyClosesEveryDay) {
    const RouteResult fechada = abrir(ConfiguracaoCatalogoFactory::newStore());
    // Remembers the id of Sunday's default period, to show later that the new copies do not reuse
    // it.
    const QString antigo = controller().config().domingo().first()->base.id;
    abrirDialogo(QString());
    // One period is offered, not the seven that the week already holds.
    EXPECT_EQ(noDialogo(), QStringList{kDiaTodo});
    confirmar();
    EXPECT_EQ(semana(), QStringList(7, kDiaTodo));
    const ConfiguracaoCatalogoStore& config = controller().config();
    QSet<QString> ids;
    for (int d = 1; d <= 7; ++d) {
        const HorariosDoDia& dia = config.dia(*EnumDiaAtendimentoHelper::getByValue(d));
        // Two entries per day: the default from loading, now marked deleted, followed by the copy
        // from the dialog.
        ASSERT_EQ(dia.size(), 2);
        EXPECT_TRUE(dia.first()->base.isDeleted());
        EXPECT_FALSE(dia.last()->base.isDeleted());
        EXPECT_EQ(dia.last()->diaDaSemana, EnumDiaAtendimentoHelper::getByValue(d));
        EXPECT_EQ(dia.last()->idConfiguracaoCatalogo, config.base.id);
        ids << dia.last()->base.id;
    }
    // Seven different ids show that the weekdays do not share one period object or its id.
    EXPECT_EQ(ids.size(), 7);
    EXPECT_FALSE(ids.contains(antigo));

    abrirDialogo(QString());
    ScreenTest::click(ScreenTest::find(QStringLiteral("Excluir horário")));
    confirmar();
    EXPECT_EQ(semana(), QStringList(7, QStringLiteral("Fechado")));
    // 7 defaults and 7 copies, now all deleted. Confirming an empty dialog adds no entry and drops
    // none.
    EXPECT_EQ(controller().config().qtdHorarios(), 14);
    EXPECT_TRUE(voltar(QStringLiteral("Btn descartar")));
    ASSERT_TRUE(ScreenTest::waitFor([&] { return fechada.isGiven(); }));
    // Discarding answers with no store, although the page's copy had been changed twice.
    EXPECT_EQ(resposta(fechada), nullptr);
}

// The catalogue on, blocking orders outside the hours, its only period deleted: the closed-store
// question comes first; declined, nothing is saved and the page stays; confirmed, it saves.
TEST_F(HorarioAtendimentoPageTest, AlwaysClosedAsksFirstAndDecliningSavesNothing) {
    const RouteResult fechada = abrir(salva(true, [](ConfiguracaoCatalogoDto& c) {
        // The question needs three things together: the catalogue on (the true passed above), this
        // flag, and no period left that is not deleted.
        c.bloquearPedidosForaDoHorario = true;
        CatalogoHorarioAtendimentoDto segunda;
        segunda.base = BaseDtoFields();
        segunda.diaDaSemana = EnumDiaAtendimento::segundaFeira;
        segunda.inicio = TimeOfDayWithTimeZone::fromTimeString(QStringLiteral("08:00"));
        segunda.fim = TimeOfDayWithTimeZone::fromTimeString(QStringLiteral("12:00"));
        c.horarios = QList<CatalogoHorarioAtendimentoDto>{segunda};
    }));
    ASSERT_EQ(guardados(), QStringList{"2 08:00-12:00"});
    abrirDialogo(QStringLiteral("Segunda-Feira"));
    ScreenTest::click(ScreenTest::find(QStringLiteral("Excluir horário")));
    confirmar();
    EXPECT_EQ(semana(), QStringList(7, QStringLiteral("Fechado")));
    salvar();
    // Waits for the question to be counted and then settles, so that a save wrongly going on after
    // the refusal would have time to show in the checks below.
    ASSERT_TRUE(ScreenTest::waitFor([&] { return perguntasLojaFechada == 1; }));
    ScreenTest::settle();
    EXPECT_FALSE(fechada.isGiven());
    EXPECT_TRUE(erroNaTela().isEmpty()) << "a declined question shows nothing";
    EXPECT_EQ(guardados(), QStringList{"2 08:00-12:00"}) << "nothing saved";

    // The page still holds the deleted period, so saving again needs no new edit.
    confirmaLojaFechada = true;
    salvar();
    ASSERT_TRUE(ScreenTest::waitFor([&] { return fechada.isGiven(); }));
    // The question is asked anew on the second save; the earlier answer is not remembered.
    EXPECT_EQ(perguntasLojaFechada, 2);
    EXPECT_NE(resposta(fechada), nullptr);
    EXPECT_EQ(guardados(), QStringList{"2 08:00-12:00 deletado"});
}

}  // namespace horario_atendimento_page_test
