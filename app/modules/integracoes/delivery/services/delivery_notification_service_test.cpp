/*
 * Runs DeliveryNotificationService against an in-memory INotificationService, so the notices it
 * asks for can be read back as data. Each test builds orders with `pedido`, hands them to the
 * service and then inspects `avisos` and `rotas` on the recorder they share. Taps are fired by the
 * tests themselves, as the recorder only stores the callback.
 */
#include "app/modules/integracoes/delivery/services/delivery_notification_service.h"

#include <gtest/gtest.h>

#include "app/shared/services/notification_service.h"

namespace delivery_notification_service_test {

// What the notices would show, and where their taps lead.
class NotificacoesGravadas : public INotificationService {
public:
    struct Aviso {
        QString titulo;
        QString texto;
        int duracaoMs;
        int id;
        // Kept without being run, so a test can check what happens before the tap as well as after
        // it.
        std::function<void()> onTap;
    };
    void showNotification(const QString& titulo, const QString& texto, int duracaoMs, int id,
                          std::function<void()> onTap) override {
        avisos.push_back({titulo, texto, duracaoMs, id, std::move(onTap)});
    }
    void navigateToRoute(const QString& rota) override { rotas << rota; }

    std::vector<Aviso> avisos;
    QStringList rotas;
};

// Builds an order with just an id, a sale number and the two platform codes. The delivery part is
// always present, even with a blank catalogue code, while the iFood part exists only when a code
// is given, so a row can stand for an order with no marketplace data at all.
VendaDto pedido(const QString& id, std::optional<int> codigoVenda, const QString& catalogo, const QString& iFood) {
    VendaDto v;
    v.base = BaseDtoFields();
    v.base->id = id;
    v.codigoVenda = codigoVenda;
    v.delivery = VendaDelivery();
    v.delivery->codigoCatalogoOnline = catalogo;
    if (!iFood.isEmpty()) {
        v.delivery->iFood = VendaDeliveryIFood();
        v.delivery->iFood->codigo = iFood;
    }
    return v;
}

TEST(DeliveryNotificationServiceTest, TitleAndTextNameTheOrderOrCountThem) {
    struct Caso {
        const char* nome;
        QList<VendaDto> pedidos;
        EnumIntegrador integrador;
        QString titulo;
        QString texto;
    };
    // The rows fix the precedence of the code shown. With C-77, 1234 and 12 all present the text
    // has C-77; without the catalogue code 1234 wins over 12; then comes the sale number, and last
    // the word desconhecido. With two orders neither codes nor source appear, only the count in
    // the title.
    const Caso casos[] = {
        {"a marketplace order by its display code", {pedido("a", 12, QString(), "1234")}, EnumIntegrador::iFood,
         "Novo Pedido Recebido", "Pedido (1234) do iFood."},
        {"the catalogue's code before the marketplace's", {pedido("a", 12, "C-77", "1234")}, EnumIntegrador::catalogoOnline,
         "Novo Pedido Recebido", "Pedido (C-77) do Catálogo Online."},
        {"the sale's number without either code", {pedido("a", 12, QString(), QString())}, EnumIntegrador::menuDigital,
         "Novo Pedido Recebido", "Pedido (12) do Menu Digital."},
        {"no code at all", {pedido("a", std::nullopt, QString(), QString())}, EnumIntegrador::iFood,
         "Novo Pedido Recebido", "Pedido (desconhecido) do iFood."},
        {"two orders are counted", {pedido("a", 1, QString(), "1"), pedido("b", 2, QString(), "2")},
         EnumIntegrador::catalogoOnline, "2 Novos Pedidos Recebidos", "Confira os novos pedidos do Delivery."},
    };
    for (const Caso& caso : casos) {
        // A fresh recorder for each row, so the count of one below belongs to that row alone.
        auto notificacoes = std::make_shared<NotificacoesGravadas>();
        DeliveryNotificationService(notificacoes).notificarNovosPedidos(caso.pedidos, caso.integrador);
        // Fatal on purpose: the next lines index the first notice, which would be out of bounds on
        // an empty list.
        ASSERT_EQ(notificacoes->avisos.size(), 1u) << caso.nome;
        EXPECT_EQ(notificacoes->avisos[0].titulo, caso.titulo) << caso.nome;
        EXPECT_EQ(notificacoes->avisos[0].texto, caso.texto) << caso.nome;
        EXPECT_EQ(notificacoes->avisos[0].duracaoMs, 15000) << caso.nome;
    }
}

TEST(DeliveryNotificationServiceTest, NoOrdersNoNoticeAndAnUnnamedSourceIsUnknown) {
    auto notificacoes = std::make_shared<NotificacoesGravadas>();
    DeliveryNotificationService servico(notificacoes);
    servico.notificarNovosPedidos({}, EnumIntegrador::iFood);
    EXPECT_TRUE(notificacoes->avisos.empty());

    // The empty list above left nothing recorded, so the single notice counted next comes from
    // this call.
    servico.showNotificationVendas(QString(), 1, std::nullopt);
    ASSERT_EQ(notificacoes->avisos.size(), 1u);
    EXPECT_EQ(notificacoes->avisos[0].titulo, "Novo Pedido Recebido");
    EXPECT_EQ(notificacoes->avisos[0].texto, "Um novo pedido do desconhecido.");
}

TEST(DeliveryNotificationServiceTest, ATapOpensTheBoard) {
    auto notificacoes = std::make_shared<NotificacoesGravadas>();
    // The service is a temporary, destroyed at the end of this statement. The tap fired below
    // therefore also shows that the callback works once the service object is gone.
    DeliveryNotificationService(notificacoes).notificarNovosPedidos({pedido("a", 1, QString(), "1")}, EnumIntegrador::iFood);
    ASSERT_EQ(notificacoes->avisos.size(), 1u);
    // Showing the notice must not navigate by itself; only the tap may.
    EXPECT_TRUE(notificacoes->rotas.isEmpty());
    notificacoes->avisos[0].onTap();
    EXPECT_EQ(notificacoes->rotas, QStringList{"/delivery/"});
}

}  // namespace delivery_notification_service_test
