/*
 * Shows notices as snack bars and takes the operator to a route, preferring a page already open to
 * opening another.
 */
#include "app/shared/services/notification_service.h"

#include "app/shared/components/icons/app_icons.h"
#include "app/shared/components/navigation/navigator.h"
#include "app/shared/components/snackbar/snack_bar_notification.h"
#include "app/shared/router/modular.h"
#include "app/shared/utils/logger.h"

void NotificationService::showNotification(const QString& titulo, const QString& texto, int duracaoMs, int,
                                           std::function<void()> onTap) {
    try {
        // The marketplaces' order notices are its only ones.
        SnackBarNotification::showSnackBar(texto, duracaoMs, std::move(onTap), titulo, AppIcons::scooter(32, Qt::black));
    } catch (const std::exception& e) {
        Logger::saveLogFile(e);
    }
}

void NotificationService::navigateToRoute(const QString& rota) {
    Navigator& navigator = Navigator::instance();
    // Adds the final slash when it is missing, so "/pedidos" matches a `rota` of "/pedidos/";
    // `rota` itself must carry the slash. It reads the navigator anew on each call.
    const auto atual = [&navigator] {
        QString nome = navigator.currentRouteName();
        if (!nome.endsWith(u'/')) nome += u'/';
        return nome;
    };
    if (atual() == rota) return;
    if (navigator.popUntil(rota)) return;
    navigator.popUntil(QStringLiteral("/dashboard/"));
    // The name is read again because the pops above may have changed the current page.
    if (atual() != rota) Modular::instance().pushNamed(rota);
}
