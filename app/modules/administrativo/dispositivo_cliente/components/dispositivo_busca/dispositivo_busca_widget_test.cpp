#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/modules/administrativo/dispositivo_cliente/components/dispositivo_busca/dispositivo_busca_widget.h"
#include "app/shared/components/busca/busca_widget.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/shared/components/testdata/empty_test_page.h"
#include "pkg_utils/exceptions/app_exception.h"
#include "testing/screen_testing.h"

namespace dispositivo_busca_widget_test {

DispositivoClienteDto dispositivo(const QString& id, const QString& idDispositivo, const QString& nome) {
    DispositivoClienteDto d(idDispositivo, nome);
    d.base = BaseDtoFields{id, {}, {}, {}};
    return d;
}

class DispositivoBuscaWidgetTest : public DialogScreenTest {
protected:
    bool baseAtivada = true;
    QList<DispositivoClienteDto> dispositivos;
    QStringList abertas;
    RouteResult resposta;
    DispositivoBuscaWidgetController controller{[this] { return baseAtivada; }, [this] { return dispositivos; },
                                                [this](const QString& path) {
                                                    abertas << path;
                                                    return resposta;
                                                }};

    DispositivoBuscaWidget* mostrar() {
        QVBoxLayout* column = emptyColumn(page(), 15);
        auto* box = new DispositivoBuscaWidget(&controller);
        box->setFixedWidth(340);
        column->addWidget(box, 0, Qt::AlignTop);
        EXPECT_TRUE(ScreenTest::settle());
        return box;
    }
};

TEST_F(DispositivoBuscaWidgetTest, ShowsOnlyWithTheCentralisedBaseOnAndTwoDevicesOrMore) {
    const QList<DispositivoClienteDto> tres{dispositivo("r1", "d1", "Caixa 1"), dispositivo("r2", "d2", "Caixa 2"),
                                            dispositivo("r3", "d3", "Caixa 3")};
    const struct {
        bool baseAtivada;
        int dispositivos;
        bool mostra;
    } casos[] = {{false, 3, false}, {true, 0, false}, {true, 1, false}, {true, 2, true}, {true, 3, true}};
    for (const auto& caso : casos) {
        baseAtivada = caso.baseAtivada;
        dispositivos = tres.mid(0, caso.dispositivos);
        DispositivoBuscaWidget* box = mostrar();
        EXPECT_EQ(controller.visibility(), caso.mostra) << caso.baseAtivada << " " << caso.dispositivos;
        EXPECT_EQ(box->isVisible(), caso.mostra) << caso.baseAtivada << " " << caso.dispositivos;
    }
}

TEST_F(DispositivoBuscaWidgetTest, ADeviceListThatCannotBeReadLeavesTheBoxHiddenAndLogged) {
    DispositivoBuscaWidgetController falha{[] { return true; },
                                           []() -> QList<DispositivoClienteDto> {
                                               throw AppException(QStringLiteral("disk I/O error"));
                                           }};
    DispositivoBuscaWidget* box = nullptr;
    ASSERT_NO_THROW(box = new DispositivoBuscaWidget(&falha));
    emptyColumn(page(), 15)->addWidget(box, 0, Qt::AlignTop);
    ASSERT_TRUE(ScreenTest::settle());
    EXPECT_FALSE(box->isVisible());
    QString log;
    for (const QFileInfo& arquivo : QDir(folder().file(QStringLiteral("logs"))).entryInfoList(QDir::Files)) {
        QFile f(arquivo.filePath());
        if (f.open(QIODevice::ReadOnly)) log += QString::fromUtf8(f.readAll());
    }
    EXPECT_TRUE(log.contains("disk I/O error")) << log.toStdString();
}

TEST_F(DispositivoBuscaWidgetTest, TheChosenDevicesIdIsItsRecordsNotItsCentralisedBaseId) {
    dispositivos = {dispositivo("r1", "d1", "Caixa 1"), dispositivo("r2", "d2", "Caixa 2")};
    DispositivoBuscaWidget* box = mostrar();
    ASSERT_TRUE(box->isVisible());
    ScreenTest::click(box->busca()->lineEdit());
    ASSERT_TRUE(ScreenTest::waitFor([this] { return !abertas.isEmpty(); }));
    EXPECT_EQ(abertas, QStringList{"/dispositivo/buscar"});
    resposta.give(QVariant::fromValue(dispositivos[1]));
    ASSERT_TRUE(ScreenTest::waitFor([box] { return box->busca()->text() == "Caixa 2"; }));
    EXPECT_EQ(controller.idDispositivo(), "r2");
    EXPECT_EQ(controller.dispositivo()->idDispositivo, "d2");
    ScreenTest::saveScreenshot(QStringLiteral("dispositivo_busca_escolhido"));

    // A device registered before it had a name, or with a blank one, reads as its id.
    for (const std::optional<QString>& nome : {std::optional<QString>(), std::optional<QString>(QStringLiteral("  "))}) {
        DispositivoClienteDto semNome(QStringLiteral("d9"));
        semNome.nome = nome;
        controller.setDispositivo(semNome);
        EXPECT_EQ(box->busca()->text(), "d9") << nome.value_or("(none)").toStdString();
    }
}

}  // namespace dispositivo_busca_widget_test
