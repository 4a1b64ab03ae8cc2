#pragma once

#include <QString>
#include <functional>

// Notices over every screen that say something happened away from the operator (a new order)
// and take them there when tapped. Call it on the user-interface thread.
class INotificationService {
public:
    virtual ~INotificationService() = default;
    // Shows the notice `titulo` / `texto` for `duracaoMs`; a tap runs `onTap`. A failure to show
    // it is written to the log and never reaches the caller.
    virtual void showNotification(const QString& titulo, const QString& texto, int duracaoMs, int id,
                                  std::function<void()> onTap) = 0;
    // Brings the operator to the route: nothing when it is the current page; else the pages
    // above it close when it is open, otherwise those above the dashboard close and it opens.
    virtual void navigateToRoute(const QString& rota) = 0;
};

// The notices as cards in the main window's corner, with the marketplace orders' motorbike.
class NotificationService : public INotificationService {
public:
    void showNotification(const QString& titulo, const QString& texto, int duracaoMs, int id,
                          std::function<void()> onTap) override;
    void navigateToRoute(const QString& rota) override;
};
