#include "app/app_controller.h"

AppController& AppController::instance() {
    static AppController controller;
    return controller;
}
