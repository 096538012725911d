#include "tests/support/DrivenSession.h"

#include <stdexcept>

#include "kit/Desktop.h"
#include "kit/EventManager.h"
#include "kit/Keys.h"
#include "kit/WindowManager.h"

DrivenSession::DrivenSession(Body body)
{
    Start(std::move(body));
}

void DrivenSession::Start(Body body)
{
    backend_.SetDriven(true);
    thread_ = std::thread([this, body = std::move(body)] {
        try {
            result_ = body(backend_);
        } catch (const kit::HeadlessStop&) {
            unwound_ = true;
        }
        backend_.MarkFinished();
    });
    backend_.WaitUntilIdle();
}

DrivenSession::~DrivenSession()
{
    Stop();
}

void DrivenSession::Stop()
{
    backend_.Abandon();
    if (thread_.joinable()) thread_.join();
}

void DrivenSession::Send(const kit::Event& event)
{
    backend_.Feed(event);
}

void DrivenSession::Key(std::uint16_t rawCode, std::uint8_t modifiers)
{
    Send(kit::Event::Key(rawCode, modifiers));
}

void DrivenSession::Type(std::string_view text)
{
    for (const char c : text) Send(kit::keys::Typed(c));
}

void DrivenSession::AltKey(char letter)
{
    Send(kit::keys::AltKey(letter));
}

std::uint16_t DrivenSession::MouseCode(std::uint16_t changed) const
{
    return static_cast<std::uint16_t>(buttons_ | changed);
}

void DrivenSession::MoveMouse(int x, int y)
{
    Send(kit::Event::Mouse(x, y, MouseCode(0)));
}

void DrivenSession::Press(int x, int y, std::uint16_t button)
{
    buttons_ |= button;
    Send(kit::Event::Mouse(x, y, MouseCode(static_cast<std::uint16_t>(button << 4))));
}

void DrivenSession::Release(int x, int y, std::uint16_t button)
{
    buttons_ &= static_cast<std::uint16_t>(~button);
    Send(kit::Event::Mouse(x, y, MouseCode(static_cast<std::uint16_t>(button << 4))));
}

void DrivenSession::Click(int x, int y, std::uint16_t button)
{
    Press(x, y, button);
    Release(x, y, button);
}

void DrivenSession::CloseHostWindow()
{
    Send(kit::Event::OfType(kit::kHostCloseEvent));
}

const kit::Screen& DrivenSession::Screen()
{
    backend_.WaitUntilIdle();
    const kit::Screen* screen = backend_.Display();
    if (!screen) throw std::logic_error("the driven code has no screen open");
    return *screen;
}

int DrivenSession::Finish()
{
    backend_.WaitUntilIdle();
    if (!backend_.Finished()) throw std::logic_error("the driven code is still waiting for input");
    if (thread_.joinable()) thread_.join();
    return result_;
}

int WithDesktop(kit::HeadlessBackend& backend, const std::function<int()>& body)
{
    kit::Screen screen;
    backend.Open(screen);
    kit::EventManager events(backend);
    kit::WindowManager windows(screen, events);
    kit::Desktop desktop{screen, events, windows};
    kit::SetCurrentDesktop(&desktop);
    struct Reset {
        kit::HeadlessBackend& backend;
        ~Reset()
        {
            kit::SetCurrentDesktop(nullptr);
            backend.Close();
        }
    } reset{backend};
    return body();
}
