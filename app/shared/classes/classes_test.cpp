/*
 * Checks that a notification sent before a callback is set does nothing, and that later ones reach
 * the callback with their record and deleted flag in the order sent.
 */
#include <gtest/gtest.h>

#include "app/shared/classes/on_data_changed_controller.h"

namespace {

struct Cidade {
    QString nome;
};

TEST(OnDataChangedControllerTest, NotifiesTheListWhenOneIsListening) {
    OnDataChangedController<Cidade> controller;
    EXPECT_NO_THROW(controller.notifyOnDataChanged(Cidade{QStringLiteral("Recife")}, false));

    std::vector<std::pair<QString, bool>> heard;
    controller.setOnDataChanged([&](const Cidade& c, bool deleted) { heard.emplace_back(c.nome, deleted); });
    controller.notifyOnDataChanged(Cidade{QStringLiteral("Recife")}, false);
    controller.notifyOnDataChanged(Cidade{QStringLiteral("Olinda")}, true);
    // The first Recife notice went out before the callback was set and is not replayed, so two
    // entries are expected, not three.
    EXPECT_EQ(heard, (std::vector<std::pair<QString, bool>>{{QStringLiteral("Recife"), false},
                                                            {QStringLiteral("Olinda"), true}}));
}

}  // namespace
