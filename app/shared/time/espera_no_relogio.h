#pragma once

#include <memory>

// Lets a worker thread wait on the application's clock (a manual one in tests): the timer
// runs on the application's thread, whose event loop fires it, while the worker blocks. The
// application's thread itself cannot wait so (its loop would stop), and throws
// std::logic_error.
class EsperaNoRelogio {
public:
    EsperaNoRelogio();
    ~EsperaNoRelogio();
    EsperaNoRelogio(const EsperaNoRelogio&) = delete;
    EsperaNoRelogio& operator=(const EsperaNoRelogio&) = delete;

    // Ends a wait early; callable from any thread, before or during the wait.
    void concluir();
    // Blocks until `ms` have passed on the clock or `concluir` was called; true when it was. A
    // clock that goes meanwhile ends the wait as its time passing.
    bool esperar(int ms);

    // Blocks for `ms` of the clock.
    static void pausar(int ms);

private:
    struct Estado;
    std::shared_ptr<Estado> estado_;
};
