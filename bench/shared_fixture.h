#pragma once

#include <malloc.h>

#include <memory>

// Every benchmark file runs in the one benchmark program, one file after the other. What a file
// builds once for several of its benchmarks (a million sales, a grid of 50,000 tiles, a manual
// clock installed for the whole process) is its shared fixture: made when a benchmark first asks
// for it and kept while the benchmarks that follow ask for it again. One lives at a time: it goes
// before another is made, after the first benchmark that did not ask for it, and at the end of the
// run (while the application object still lives). So no benchmark runs beside the memory,
// windows, clock or open database another file left behind, and working folders and connections
// are given back in the order they were taken.
class SharedFixture {
public:
    template <typename T>
    static T& get() {
        Live& live = current();
        live.asked = true;
        if (auto* held = dynamic_cast<Held<T>*>(live.fixture.get())) return held->value;
        drop(live);
        auto made = std::make_unique<Held<T>>();
        T& value = made->value;
        live.fixture = std::move(made);
        return value;
    }

    // Called after every benchmark. What it freed, and the fixture if it goes, return to the
    // system, so that the next benchmark's resident memory starts near where a process of its
    // own would.
    static void benchmarkEnded() {
        Live& live = current();
        if (!live.asked) live.fixture.reset();
        live.asked = false;
        malloc_trim(0);
    }

    static void release() { drop(current()); }

private:
    struct Any {
        virtual ~Any() = default;
    };
    template <typename T>
    struct Held : Any {
        T value;
    };
    struct Live {
        std::unique_ptr<Any> fixture;
        bool asked = false;
    };
    static void drop(Live& live) {
        if (!live.fixture) return;
        live.fixture.reset();
        malloc_trim(0);
    }
    static Live& current() {
        static Live live;
        return live;
    }
};
