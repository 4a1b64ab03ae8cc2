/*
 * Checks the rule against duplicate institutions at three levels. The dialog's static check runs
 * on stores held in memory, the repository's ordering runs on the application database, and the
 * dialog itself is driven by mouse and keyboard until it returns a store. The helpers build a
 * store in one call and turn the check's exception into text, so that accepted and refused cases
 * fit in one table.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "app/modules/administrativo/instituicao_financeira/components/adicionar_instituicao_financeira_dialog.h"
#include "app/modules/administrativo/instituicao_financeira/repositories/instituicao_financeira_repository_local.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/testdata/app_database_test.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/flow_testing.h"

namespace instituicao_financeira_test {

void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

// A row counts as deleted once its deletion time is set, so `apagada` fills in a fixed date;
// without it the time keeps its default.
std::shared_ptr<InstituicaoFinanceiraStore> instituicao(const QString& id, const QString& nome, const QString& cnpj,
                                                        bool apagada = false) {
    BaseStoreFields base;
    base.id = id;
    if (apagada) base.dataHoraDeletado = QDateTime(QDate(2026, 12, 1), QTime(9, 0));
    return std::make_shared<InstituicaoFinanceiraStore>(base, nome, cnpj);
}

// The refusal of the dialog's check, or "" when it lets the institution through.
QString recusa(const InstituicaoFinanceiraStore& editada, const AdicionarInstituicaoFinanceiraDialog::Stores& listadas) {
    try {
        // The check reports a duplicate by throwing and returns normally otherwise, so the message
        // is the only result to compare.
        AdicionarInstituicaoFinanceiraDialog::verificarDuplicada(editada, listadas);
    } catch (const AppException& e) {
        return e.message();
    }
    return QString();
}

TEST(AdicionarInstituicaoFinanceiraDialogCheck, TheNameIsLookedForInTheWholeListBeforeTheCnpj) {
    const QString nome = QStringLiteral("Já foi adicionado uma instituição financeira com esse nome.");
    const QString cnpj = QStringLiteral("Já foi adicionado uma instituição financeira com esse CNPJ.");
    // i1 and i2 are live and i3 is deleted. The cases below borrow names and CNPJs from these
    // three rows.
    const AdicionarInstituicaoFinanceiraDialog::Stores listadas{
        instituicao("i1", "Cielo", "01.027.058/0001-91"), instituicao("i2", "Stone", "16.501.555/0001-57"),
        instituicao("i3", "Rede", "01.425.787/0001-04", true)};
    // The id "novo" is not in the list, so those cases stand for a new institution. In the second
    // case the CNPJ is unlisted and the name differs from i2 only in spaces and case, so the
    // refusal shows that both are ignored. The fourth repeats i2 under its own id, which is an
    // edit that changes nothing.
    const struct {
        std::shared_ptr<InstituicaoFinanceiraStore> editada;
        QString esperada;
    } casos[] = {
        // The first listed shares the CNPJ, a later one the name: the name is what is refused.
        {instituicao("novo", "Stone", "01.027.058/0001-91"), nome},
        {instituicao("novo", "  stone ", "11.222.333/0001-81"), nome},
        {instituicao("novo", "Getnet", "16.501.555/0001-57"), cnpj},
        // Its own row, and a deleted one, never count.
        {instituicao("i2", "Stone", "16.501.555/0001-57"), QString()},
        {instituicao("novo", "Rede", "01.425.787/0001-04"), QString()},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(recusa(*caso.editada, listadas), caso.esperada) << caso.editada->nome().toStdString();
}

// On the whole schema, as the fiscal settings read the table.
class InstituicaoFinanceiraRepositoryTest : public AppDatabaseTest {};

TEST_F(InstituicaoFinanceiraRepositoryTest, EveryListIsOrderedByNameWhateverTheCallerAsked) {
    // Insertion order is a, b, c and the descending id order is c, b, a, but the names sort as b,
    // c, a. Neither the default order nor the requested one can pass by chance.
    db()->execute(QStringLiteral("INSERT INTO instituicao_financeira (id_instituicao_financeira, nome, cnpj) VALUES "
                                "('a', 'Stone', '1'), ('b', 'Cielo', '2'), ('c', 'Rede', '3')"));
    ReadOptions<InstituicaoFinanceiraDto> porId;
    porId.orderBy = QStringLiteral("id_instituicao_financeira DESC");
    for (const ReadOptions<InstituicaoFinanceiraDto>& opcoes : {ReadOptions<InstituicaoFinanceiraDto>{}, porId}) {
        QStringList nomes;
        for (const InstituicaoFinanceiraDto& i : InstituicaoFinanceiraRepositoryLocal().getAll(opcoes)) nomes << i.nome;
        EXPECT_EQ(nomes, (QStringList{"Cielo", "Rede", "Stone"}));
    }
    // A read by id goes without the forced name order and must still find its row.
    EXPECT_EQ(InstituicaoFinanceiraRepositoryLocal().getById(QStringLiteral("c"))->nome, QStringLiteral("Rede"));
}

class AdicionarInstituicaoFinanceiraDialogTest : public DialogScreenTest {};

TEST_F(AdicionarInstituicaoFinanceiraDialogTest, AClickOutsideKeepsItTheNameStartsWithACapitalAndEnterGoesOnThenConfirms) {
    bool focoNoCnpj = false;
    bool ficouAberto = false;
    // The steps are registered before the dialog opens, because await below holds the test until
    // the dialog closes. Both flags are captured by reference and read after that.
    ScreenTest::whenShown(QStringLiteral("AdicionarInstituicaoFinanceiraDialog"), [&focoNoCnpj, &ficouAberto](QWidget* rota) {
        auto* nome = ScreenTest::find<QLineEdit>(QStringLiteral("Nome"));
        auto* cnpj = ScreenTest::find<QLineEdit>(QStringLiteral("CNPJ"));
        // A failed ASSERT leaves this lambda only, not the test around it.
        ASSERT_NE(nome, nullptr);
        ASSERT_NE(cnpj, nullptr);
        ScreenTest::type(nome, QStringLiteral("banco do povo"));
        // A stray click beside the card keeps the dialog and what was typed.
        const QPointer<QWidget> aberta(rota);
        // The point (5, 5) is near the route's top left corner, away from the card.
        QTest::mouseClick(rota, Qt::LeftButton, {}, QPoint(5, 5));
        QCoreApplication::processEvents();
        // QPointer becomes null if the click destroyed the route, so the visibility is read only
        // on a live widget.
        ficouAberto = aberta && aberta->isVisible();
        // With the dialog closed, `nome` and `cnpj` may point to destroyed fields, so the
        // remaining steps are skipped and the flag fails the test afterwards.
        if (!ficouAberto) return;
        EXPECT_EQ(nome->text(), QStringLiteral("Banco do povo"));
        ScreenTest::press(nome, Qt::Key_Return);
        // Focus can move after the key event has returned, so it is waited for before typing goes
        // on.
        focoNoCnpj = ScreenTest::waitFor([cnpj] { return cnpj->hasFocus(); });
        // Only the 14 digits are typed; the punctuation expected at the end comes from the field.
        ScreenTest::type(cnpj, QStringLiteral("16501555000157"));
        ScreenTest::press(cnpj, Qt::Key_Return);
    });
    const std::shared_ptr<InstituicaoFinanceiraStore> confirmada =
        ScreenTest::await(AdicionarInstituicaoFinanceiraDialog::show(page(), nullptr, {}));
    EXPECT_TRUE(ficouAberto);
    EXPECT_TRUE(focoNoCnpj);
    // An ASSERT, because the lines below dereference the result.
    ASSERT_NE(confirmada, nullptr) << "Enter in the CNPJ confirms";
    EXPECT_EQ(confirmada->nome(), QStringLiteral("Banco do povo"));
    EXPECT_EQ(confirmada->cnpj(), QStringLiteral("16.501.555/0001-57"));
}

}  // namespace instituicao_financeira_test
