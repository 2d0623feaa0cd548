/*
 * Runs Dear ImGui for one frame at a time and copies its triangles into the engine's draw list.
 * Paint emits the signal, and the first control that a listener draws opens the frame through
 * Open, which also feeds in the input. If nobody has drawn, Paint returns before it touches the
 * library. Otherwise it closes the window, renders and appends each list. The library's y runs
 * down from the top and the engine's runs up, so positions are flipped on the way in and out.
 */
#include "engine/ui/debug_gui.h"

#include <imgui.h>

#include <cstring>
#include <utility>

#include "engine/base/clock.h"
#include "engine/base/fault.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"

namespace dw {
namespace {

// ImGui requires a time step above zero, which two frames at the same clock reading would not
// give.
constexpr float kShortestFrame = 1e-4f;

struct Context {
  Context() {
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name the library keeps no window settings on disk.
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    IVec2 size;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    Image image(size);
    std::memcpy(&image.Pixels()[0].r, pixels, image.Pixels().size_bytes());
    font = std::make_shared<Texture>(std::move(image));
  }
  ~Context() { ImGui::DestroyContext(context); }

  static Context& Get() {
    static Context instance;
    return instance;
  }

  // Member initialisers run before the constructor's body, so the context exists by the time the
  // body asks for its IO and fonts.
  ImGuiContext* context = ImGui::CreateContext();
  TexturePtr font;
};

Vec2 Flipped(float x, float y) { return {x, Screen::Height() - y}; }
ImVec2 Corner(const DebugGui::Area& area) { return {area.x, area.y}; }
ImVec2 Extent(const DebugGui::Area& area) { return {area.width, area.height}; }
ImU32 Packed(Colour colour) { return ImColor(colour.r, colour.g, colour.b, colour.a); }

void FeedInput(ImGuiIO& io) {
  const InputState& input = Input::Now();
  const Touch* touch = input.Touches().empty() ? nullptr : &input.Touches().front();
  const Vec2 pointer = touch ? touch->position : input.MousePosition();
  io.MousePos = {pointer.x, Screen::Height() - pointer.y};
  // A touch that was lifted in this frame still gives the position, but counts as a released
  // button, which is what completes a click.
  io.MouseDown[0] = touch && !touch->IsLifted();
  io.MouseWheel = input.Wheel();
  io.DisplaySize = ImVec2(Screen::Width(), Screen::Height());
  io.DeltaTime = std::max(Time::RealDelta(), kShortestFrame);
}

void Append(const ImDrawList& source, DrawList& list) {
  for (const ImDrawCmd& command : source.CmdBuffer) {
    std::vector<DrawVertex> vertices;
    std::vector<uint32_t> indices;
    for (uint32_t i = 0; i < command.ElemCount; ++i) {
      // Each index gets a vertex of its own, so shared corners are repeated and the new indices
      // simply count up from 0.
      const ImDrawVert& v = source.VtxBuffer[source.IdxBuffer[command.IdxOffset + i]];
      const Pixel colour(v.col >> IM_COL32_R_SHIFT, v.col >> IM_COL32_G_SHIFT,
                         v.col >> IM_COL32_B_SHIFT, v.col >> IM_COL32_A_SHIFT);
      vertices.push_back({Flipped(v.pos.x, v.pos.y), {v.uv.x, v.uv.y}, colour});
      indices.push_back(i);
    }
    const ImVec4 edges = command.ClipRect;
    // Flipping swaps top and bottom, so the low corner takes the lower edge: on a screen 600 high,
    // edges at 100 and 250 become 350 to 500.
    const Rect clip{Flipped(edges.x, edges.w), Flipped(edges.z, edges.y)};
    list.AddTriangles({.texture = Context::Get().font, .clip = clip}, vertices, indices);
  }
}

}  // namespace

Signal<DebugGui&>& DebugGui::Drawing() {
  static Signal<DebugGui&> drawing;
  return drawing;
}

void DebugGui::Paint(DrawList& list) {
  DebugGui gui;
  Guarded("the debug overlay", [&] { Drawing().Emit(gui); });
  if (!gui.open_) return;
  ImGui::End();
  ImGui::Render();
  const ImDrawData& data = *ImGui::GetDrawData();
  for (int i = 0; i < data.CmdListsCount; ++i) Append(*data.CmdLists[i], list);
}

void DebugGui::Open() {
  // Every control calls this, but only the first call in a frame goes on.
  if (std::exchange(open_, true)) return;
  Context::Get();
  FeedInput(ImGui::GetIO());
  ImGui::NewFrame();
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
  ImGui::Begin("overlay", nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoScrollWithMouse);
}

std::string DebugGui::Place(Area area) {
  Open();
  ImGui::SetCursorScreenPos(Corner(area));
  // ImGui hides what follows ## in a label and uses it only for identity. The count starts again
  // with each Paint, so a control keeps its identity between frames only while the same number of
  // controls is placed before it.
  return fmt::format("##{}", controls_++);
}

void DebugGui::Label(Area area, const std::string& text, Colour colour, float fontSize) {
  Open();
  ImGui::GetWindowDrawList()->AddText(nullptr, fontSize, Corner(area), Packed(colour), text.c_str(),
                                      nullptr, area.width);
}

void DebugGui::Box(Area area, Colour colour) {
  Open();
  ImGui::GetWindowDrawList()->AddRectFilled(
      Corner(area), {area.x + area.width, area.y + area.height}, Packed(colour));
}

bool DebugGui::Button(Area area, const std::string& text) {
  // Place must run before the library's call, since it opens the frame and sets the cursor; as an
  // argument it does.
  return ImGui::Button((text + Place(area)).c_str(), Extent(area));
}

float DebugGui::VerticalSlider(Area area, float value, float top, float bottom) {
  // The library takes the minimum first, and that lies at the bottom.
  ImGui::VSliderFloat(Place(area).c_str(), Extent(area), &value, bottom, top, "%.2f");
  return value;
}

void DebugGui::TextArea(Area area, std::span<const Line> lines, float fontSize) {
  ImGui::BeginChild(Place(area).c_str(), Extent(area));
  // The scale belongs to this child window, so other text keeps its size. A font size of 26 gives
  // a scale of 2.
  ImGui::SetWindowFontScale(fontSize / kFontSize);
  for (const Line& line : lines) {
    ImGui::PushStyleColor(ImGuiCol_Text, Packed(line.colour));
    // Passed as an argument, so that a percent sign in the text is not read as a format.
    ImGui::TextWrapped("%s", line.text.c_str());
    ImGui::PopStyleColor();
  }
  // Needed whatever BeginChild returned, unlike the End calls of most other ImGui blocks.
  ImGui::EndChild();
}

}  // namespace dw
