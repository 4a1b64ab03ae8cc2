#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "app/app_controller.h"
#include "app/shared/dtos/base_centralizada_state.h"
#include "app/shared/components/dialogs/testdata/dialog_fixture.h"
#include "app/modules/administrativo/dispositivo_cliente/components/list_devices_widget.h"
#include "app/shared/components/testdata/empty_test_page.h"

namespace {

const QString kEsteDispositivo = QStringLiteral("6f1c2a40-3b5e-11ef-9a1b-0242ac120002");
const QString kOutroDispositivo = QStringLiteral("81d3c6e2-3b5e-11ef-9a1b-0242ac120002");

DispositivoClienteDto dispositivo(const QString& id, std::optional<QString> nome) { return {id, std::move(nome)}; }

QStringList itemTexts(const QComboBox* combo) {
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    return texts;
}

}  // namespace

class ListDevicesTest : public DialogLooksTest {
protected:
    void SetUp() override {
        DialogLooksTest::SetUp();
        // The list reads this device through the state; earlier tests of the program may have
        // left another store (or none) there.
        anterior_ = BaseCentralizadaState::setStore(&AppController::instance().baseCentralizada());
        AppController::instance().baseCentralizada().setIdDispositivo(kEsteDispositivo);
    }
    void TearDown() override {
        AppController::instance().baseCentralizada().setIdDispositivo(BaseCentralizadaStore::kIdDispositivoZero);
        BaseCentralizadaState::setStore(anterior_);
        DialogLooksTest::TearDown();
    }
    const IBaseCentralizada* anterior_ = nullptr;

    ListDevicesWidget* showList(ListDevicesWidget::Options options) {
        QVBoxLayout* column = emptyColumn(page(), 32);
        const bool visible = options.visible;
        auto* list = new ListDevicesWidget(std::move(options));
        column->addWidget(list);
        column->addStretch(1);
        if (visible) list->show();
        return list;
    }
};

TEST_P(ListDevicesTest, NamesMarkThisDeviceAndTheChosenOneIsSelected) {
    QStringList chosen;
    ListDevicesWidget::Options options;
    options.dispositivos = {dispositivo(kOutroDispositivo, QStringLiteral("Caixa 2")),
                            dispositivo(kEsteDispositivo, QStringLiteral("Caixa 1")),
                            dispositivo(QStringLiteral("a7"), std::nullopt)};
    options.idDispositivoSelecionado = kOutroDispositivo;
    options.onChanged = [&](const QString& id) { chosen << id; };
    ListDevicesWidget* list = showList(std::move(options));
    QComboBox* combo = ScreenTest::find<QComboBox>(QStringLiteral("Drop dispositivo"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(itemTexts(combo), (QStringList{"Caixa 2", "Caixa 1 (Meu dispositivo)", "Dispositivo sem nome"}));
    EXPECT_EQ(combo->currentText(), QStringLiteral("Caixa 2"));
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_TRUE(list->findChild<QLabel*>()->text() == QStringLiteral("Dispositivo que receberá os pedidos"));
    ScreenTest::saveScreenshot(shotName(QStringLiteral("list_devices")));

    combo->setFocus();
    ScreenTest::press(combo, Qt::Key_Down);
    EXPECT_EQ(chosen, QStringList{kEsteDispositivo});

    // This device's id is read once, when the list is made.
    AppController::instance().baseCentralizada().setIdDispositivo(kOutroDispositivo);
    EXPECT_EQ(list->getNome(dispositivo(kEsteDispositivo, QStringLiteral("Caixa 1"))), QStringLiteral("Caixa 1 (Meu dispositivo)"));
}

TEST_P(ListDevicesTest, NothingToChooseIsDrawnDisabled) {
    struct Case {
        const char* name;
        QList<DispositivoClienteDto> dispositivos;
        std::optional<QString> selecionado;
        bool withHandler;
        QString shown;
        bool enabled;
    };
    const Case cases[] = {
        {"only this device", {dispositivo(kEsteDispositivo, QStringLiteral("Balcão"))}, kEsteDispositivo, true,
         QStringLiteral("Balcão (Meu dispositivo)"), false},
        {"this device without a name", {dispositivo(kEsteDispositivo, std::nullopt)}, kEsteDispositivo, true,
         QStringLiteral("Dispositivo sem nome"), false},
        {"chosen device gone",
         {dispositivo(kEsteDispositivo, QStringLiteral("Balcão")), dispositivo(kOutroDispositivo, QStringLiteral("Cozinha"))},
         QStringLiteral("removido"), true, QString(), true},
        {"no handler",
         {dispositivo(kEsteDispositivo, QStringLiteral("Balcão")), dispositivo(kOutroDispositivo, QStringLiteral("Cozinha"))},
         kOutroDispositivo, false, QStringLiteral("Cozinha"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListDevicesWidget::Options options;
        options.dispositivos = c.dispositivos;
        options.idDispositivoSelecionado = c.selecionado;
        if (c.withHandler) options.onChanged = [](const QString&) {};
        options.label = QStringLiteral("Dispositivo que sincroniza os produtos");
        ListDevicesWidget* list = showList(std::move(options));
        EXPECT_EQ(list->comboBox()->currentText(), c.shown);
        EXPECT_EQ(list->comboBox()->isEnabled(), c.enabled);
        EXPECT_EQ(list->findChild<QLabel*>()->text(), QStringLiteral("Dispositivo que sincroniza os produtos"));
        if (QString::fromUtf8(c.name) == QStringLiteral("only this device"))
            ScreenTest::saveScreenshot(shotName(QStringLiteral("list_devices_single")));
    }

    ListDevicesWidget::Options hidden;
    hidden.visible = false;
    hidden.dispositivos = {dispositivo(kEsteDispositivo, QStringLiteral("Balcão"))};
    ListDevicesWidget* list = showList(std::move(hidden));
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(list->comboBox(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ListDevicesTest, ::testing::Values(ScreenTest::kLandscape, ScreenTest::kPortrait));
