#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "app/shared/sqflite/leituras_simultaneas.h"
#include "pkg_utils/exceptions/app_exception.h"

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kEnderecosDoSanitizador = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kEnderecosDoSanitizador = true;
#else
constexpr bool kEnderecosDoSanitizador = false;
#endif
#else
constexpr bool kEnderecosDoSanitizador = false;
#endif

// The process's address space in use, in bytes (VmSize).
long long espacoDeEnderecos() {
    std::ifstream status("/proc/self/status");
    for (std::string linha; std::getline(status, linha);)
        if (linha.rfind("VmSize:", 0) == 0) return std::stoll(linha.substr(7)) * 1024;
    return 0;
}

// Runs four parts with room left in the address space for one more thread's stack, and ends
// the process with 0 when the refused thread ended the whole with the operator's message once
// the parts already started had ended, and no part ran on the calling thread.
[[noreturn]] void quatroPartesComUmaPilhaAMais() {
    pthread_attr_t padrao;
    pthread_getattr_default_np(&padrao);
    size_t pilha = 0;
    pthread_attr_getstacksize(&padrao, &pilha);
    pthread_attr_destroy(&padrao);
    std::atomic<int> comecadas{0};
    std::atomic<int> terminadas{0};
    std::atomic<bool> naChamadora{false};
    const auto limite = rlim_t(espacoDeEnderecos() + (long long)(pilha) * 3 / 2);
    const rlimit espaco{limite, limite};
    setrlimit(RLIMIT_AS, &espaco);
    try {
        aoMesmoTempo(4, [&](qsizetype parte) {
            if (parte == 0) naChamadora = true;
            ++comecadas;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            ++terminadas;
        });
    } catch (const AppException& e) {
        const bool emParte = comecadas > 0 && comecadas < 3;
        const bool esperadas = terminadas == comecadas;
        const bool mensagem = e.message().startsWith(QStringLiteral("Não foi possível concluir a leitura"));
        std::_Exit(emParte && esperadas && mensagem && !naChamadora ? 0 : 1);
    }
    std::_Exit(2);
}

// Parts that fail or end early never stop the others, and what the first of them threw is
// what the whole gives once all have ended.
TEST(AoMesmoTempoTest, EveryPartEndsBeforeTheFirstFailureIsGiven) {
    std::atomic<int> terminadas{0};
    try {
        aoMesmoTempo(4, [&](qsizetype parte) {
            if (parte == 1 || parte == 3) throw AppException(QStringLiteral("parte %1").arg(parte));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            ++terminadas;
        });
        ADD_FAILURE() << "the failure was given";
    } catch (const AppException& e) {
        EXPECT_EQ(e.message(), QStringLiteral("parte 1"));
    }
    EXPECT_EQ(terminadas, 2);
}

// A thread the system refuses partway (here the address space leaves room for one more stack)
// ends the whole with the operator's message once the parts already started have ended; it
// never ends the process with their threads unjoined.
TEST(AoMesmoTempoTest, AThreadRefusedPartwayWaitsForTheStartedPartsAndFails) {
    if (kEnderecosDoSanitizador) GTEST_SKIP() << "the sanitizer's reservations need an unlimited address space";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(quatroPartesComUmaPilhaAMais(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
