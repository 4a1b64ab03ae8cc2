#pragma once

#include <QString>
#include <utility>
#include <vector>

#include "app/shared/components/dialogs/default_dialog.h"

// Help for a screen: a help mark above the caller's content, closed with "OK". Show it with
// DialogRoute::showCard; it closes without a value.
class AjudaDialog : public DefaultDialog {
    Q_OBJECT
public:
    explicit AjudaDialog(QWidget* content, QWidget* parent = nullptr);

    // A topic: its title over its text.
    using Topico = std::pair<QString, QString>;
    // Shows the help of a title, a text and topics, a divider between topics.
    static void mostrarTopicos(QWidget* context, const QString& titulo, const QString& texto,
                               const std::vector<Topico>& topicos);
};
