// The entry of the editor's benchmarks: they need a display (run them under xvfb-run) and
// the toolkit's C++ wrappers, and then run as Google Benchmark programs.
#pragma once

#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <gtkmm/application.h>

#include <functional>
#include <iostream>

// Sets up the toolkit, runs `prepare`, then the benchmarks; 1 when there is no display.
inline int RunGtkBenchmarks(int argc, char** argv, const std::function<void()>& prepare = {}) {
    g_setenv("GDK_BACKEND", "x11", TRUE);
    if (!gtk_init_check(&argc, &argv)) {
        std::cerr << "No display: run this benchmark under xvfb-run.\n";
        return 1;
    }
    const auto application = Gtk::Application::create(Glib::ustring(), Gio::APPLICATION_NON_UNIQUE);
    if (prepare) prepare();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
