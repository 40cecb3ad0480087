package quorva;

import java.lang.ref.Cleaner;
import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;

/** Hands the calls on a proxy to a native function, and frees that function once the proxy is unreachable. */
final class NativeHandler implements InvocationHandler {
  private static final Cleaner CLEANER = Cleaner.create();

  private final long function;

  NativeHandler(long function) {
    this.function = function;
  }

  void takeOwnership() {
    long owned = function;
    CLEANER.register(this, () -> release(owned));
  }

  @Override
  public Object invoke(Object proxy, Method method, Object[] arguments) throws ReflectiveOperationException {
    if (method.getDeclaringClass() == Object.class) {
      return method.getName().equals("equals") ? proxy == arguments[0] : method.invoke(this, arguments);
    }
    dispatch(function, method.getName(), arguments);
    return null;
  }

  // Not static, so that this handler stays reachable during the call.
  private native void dispatch(long function, String method, Object[] arguments);

  private static native void release(long function);
}
