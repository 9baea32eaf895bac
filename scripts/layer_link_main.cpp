// The empty program that each layer library is linked into whole (see CMakeLists.txt): the link
// succeeds only when every symbol the layer uses comes from the layer itself or a layer below it.
int main() {
  return 0;
}
